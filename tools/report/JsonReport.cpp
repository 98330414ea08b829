/*
 * Puts one read's outcome and the summary of its model into a single JSON object, whose keys keep
 * the order in which they are first set. JsonReport fills it from top to bottom, while the helpers
 * each make a nested value or add a group of keys. Null stands for what is not known or does not
 * apply, as distinct from a zero or an empty array. The position, the header and the dumped data
 * have keys only when the caller asks for them or supplies them.
 */
#include "tools/report/JsonReport.hpp"

#include "tools/report/NumberFormat.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace morviply {

namespace {

using Json = nlohmann::ordered_json;

// Serves both the points and the corners of the bounding box, so that their numbers are formatted
// alike.
Json Triple (const std::array<double, 3>& theValues)
{
    return Json::array ({NumberFormat::Json (theValues[0]), NumberFormat::Json (theValues[1]),
                         NumberFormat::Json (theValues[2])});
}

void AddData (Json& theReport, const ModelSummary& theSummary)
{
    // Made as arrays before the loop, so that a summary without shapes gives four empty arrays; a
    // default Json would be null.
    Json aPoints = Json::array();
    Json aPolygons = Json::array();
    Json aColors = Json::array();
    Json aColorIndices = Json::array();
    for (const morvi::ModelData_IndexedTriangleSet& aShape : theSummary.Shapes) {
        const morvi::ModelData_Point* aPointData = aShape.Points();
        for (std::size_t i = 0; i < aShape.NumberOfPoints(); ++i) {
            aPoints.push_back (Triple ({aPointData[i].X(), aPointData[i].Y(), aPointData[i].Z()}));
        }
        // Each polygon's corners follow the previous polygon's in one array.
        const int32_t* aCorner = aShape.Indices();
        for (std::size_t i = 0; i < aShape.NumberOfPolygons(); ++i) {
            // With vertex counts 3 and 4, the first polygon takes entries 0 to 2 and the second 3
            // to 6. The walk relies on the counts adding up to the length of the index array.
            const int32_t* anEnd = aCorner + aShape.VertexCounts()[i];
            aPolygons.push_back (Json (std::vector<int32_t> (aCorner, anEnd)));
            aCorner = anEnd;
        }
        for (std::size_t i = 0; i < aShape.NumberOfColors(); ++i) {
            const morvi::ModelData_Color& aColor = aShape.Colors()[i];
            Json aComponents = Json::array();
            for (int c = 0; c < 4; ++c) {
                aComponents.push_back (NumberFormat::Json (aColor.Value (c)));
            }
            aColors.push_back (std::move (aComponents));
        }
        for (std::size_t i = 0; i < aShape.NumberOfColorIndices(); ++i) {
            aColorIndices.push_back (aShape.ColorIndices()[i]);
        }
    }
    theReport["point_data"] = std::move (aPoints);
    theReport["polygon_data"] = std::move (aPolygons);
    theReport["color_data"] = std::move (aColors);
    theReport["color_indices"] = std::move (aColorIndices);
}

Json Text (const std::string& theText)
{
    // A default Json is null, so an absent slot or reason is written as null and not as an empty
    // string.
    return theText.empty() ? Json() : Json (theText);
}

Json HeaderJson (const HeaderUse& theHeader)
{
    Json anElements = Json::array();
    for (const HeaderUse::Element& anElement : theHeader.Elements) {
        Json aProperties = Json::array();
        for (const HeaderUse::Property& aProperty : anElement.Properties) {
            // A braced list makes an object here because each entry is a pair that starts with a
            // string; one entry of another form would turn the whole into an array. A comment line
            // is told apart by its type, "comment", as IsComment is not written.
            aProperties.push_back (Json {{"name", aProperty.Name}, {"type", aProperty.Type}, {"use", aProperty.Use},
                                         {"slot", Text (aProperty.Slot)}, {"reason", Text (aProperty.Reason)}});
        }
        anElements.push_back (Json {{"name", anElement.Name}, {"count", anElement.Count}, {"use", anElement.Use},
                                    {"reason", Text (anElement.Reason)}, {"properties", std::move (aProperties)}});
    }
    return Json {{"format", theHeader.Format}, {"elements", std::move (anElements)}};
}

template <typename Value>
Json Known (const std::optional<Value>& theValue)
{
    // Only absence gives null: a zero or an empty string that is present stays a value, unlike in
    // Text.
    return theValue ? Json (*theValue) : Json();
}

// The place fields of an error, each null where it is not known.
void AddPlace (Json& theError, const morvi::PLY_ErrorPlace& thePlace)
{
    // Each key is set even when its value is null, so that errors have the same fields whatever
    // their source.
    theError["header_line"] = Known (thePlace.HeaderLine);
    theError["header_text"] = Known (thePlace.HeaderText);
    theError["element"] = Known (thePlace.Element);
    theError["record"] = Known (thePlace.Record);
    theError["record_count"] = Known (thePlace.RecordCount);
    theError["property"] = Known (thePlace.Property);
    theError["property_name"] = Known (thePlace.PropertyName);
    theError["property_type"] = Known (thePlace.PropertyType);
    theError["line"] = Known (thePlace.Line);
    theError["offset"] = Known (thePlace.Offset);
}

Json ErrorJson (const ReadOutcome& theOutcome)
{
    // A raised error goes before a failed opening when both are set; with neither, the value is
    // null.
    if (theOutcome.Error) {
        Json anError {{"kind", theOutcome.ErrorKindWord()}, {"step", theOutcome.ErrorStepName()},
                      {"type", theOutcome.Error->Type}, {"message", theOutcome.ErrorMessage()}};
        AddPlace (anError, theOutcome.Error->Place);
        return anError;
    }
    if (theOutcome.NotOpened) {
        Json anError {{"kind", theOutcome.NotOpened->Kind}, {"step", "open"}, {"type", nullptr},
                      {"message", theOutcome.NotOpened->Message}};
        // A file that did not open has no place to name; the default place still adds the same
        // keys.
        AddPlace (anError, morvi::PLY_ErrorPlace());
        return anError;
    }
    return Json();
}

// How far a read that Ctrl-C stopped had come; null for any other read.
Json StopJson (const ReadOutcome& theOutcome)
{
    if (!theOutcome.Stopped) {
        return Json();
    }
    using Phase = ReadOutcome::Stop::Phase;
    const ReadOutcome::Stop& aStop = *theOutcome.Stopped;
    // The same three words that the step of an error can have.
    const char* aStep = aStop.Where == Phase::Opening   ? "open"
                        : aStop.Where == Phase::Reading ? "read"
                                                        : "conversion";
    // "bytes" is the estimate made when the read was stopped, to be set against the whole size in
    // "file_bytes".
    return Json {{"step", aStep},
                 {"records", aStop.Records},
                 {"record_count", aStop.RecordCount},
                 {"bytes", aStop.Bytes},
                 {"file_bytes", theOutcome.Bytes}};
}

} // namespace

Json JsonReport (const ReadOutcome& theOutcome, const ModelSummary& theSummary, bool theListHeader,
                 const std::optional<HeaderUse>& theHeader, bool theDump, std::optional<std::size_t> thePosition)
{
    Json aReport;
    aReport["file"] = theOutcome.File;
    // Left out altogether, not null, when the caller gives no position.
    if (thePosition) {
        aReport["position"] = *thePosition;
    }
    aReport["recognized"] = theOutcome.Recognized;
    // Three states: ReadFile's true or false, or null when it gave no answer.
    aReport["read"] = theOutcome.Read ? Json (*theOutcome.Read) : Json();
    aReport["cancelled"] = theOutcome.Canceled;
    aReport["stopped"] = StopJson (theOutcome);
    aReport["error"] = ErrorJson (theOutcome);
    aReport["warnings"] = theOutcome.Warnings;
    aReport["parts"] = theSummary.Parts;
    aReport["points"] = theSummary.Points;
    aReport["polygons"] = theSummary.Polygons;
    aReport["corners"] = theSummary.Corners;
    aReport["colors"] = theSummary.Colors;
    aReport["invalid_polygons"] = theSummary.InvalidPolygons;
    Json aSizes = Json::object();
    for (const auto& [aVertices, aPolygons] : theSummary.PolygonSizes) {
        // Keys of a JSON object are strings, so the number of corners becomes text: 12 triangles
        // and 5 quadrilaterals give "3": 12 and "4": 5.
        aSizes[std::to_string (aVertices)] = aPolygons;
    }
    aReport["polygon_sizes"] = std::move (aSizes);
    aReport["bbox"] = theSummary.BoundingBox
                          ? Json::array ({Triple (theSummary.BoundingBox->Min), Triple (theSummary.BoundingBox->Max)})
                          : Json();
    if (theOutcome.Stopped) {
        // No model was made: its counts are not known.
        for (const char* aKey : {"parts", "points", "polygons", "corners", "colors", "invalid_polygons",
                                 "polygon_sizes"}) {
            // Setting a key that exists keeps its place, so a stopped read's report has the same
            // keys in the same order as another's.
            aReport[aKey] = nullptr;
        }
    }
    if (theListHeader) {
        // The key tells that the listing was asked for; it is null when there is no header to
        // describe.
        aReport["header"] = theHeader ? HeaderJson (*theHeader) : Json();
    }
    if (theDump) {
        AddData (aReport, theSummary);
        if (theOutcome.Stopped) {
            for (const char* aKey : {"point_data", "polygon_data", "color_data", "color_indices"}) {
                // Replaces the arrays just added, since empty ones would claim a model that is
                // known to hold nothing.
                aReport[aKey] = nullptr;
            }
        }
    }
    return aReport;
}

} // namespace morviply
