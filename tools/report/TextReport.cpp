/*
 * Turns the outcome of one read and the summary of its model into aligned lines of text. Write
 * decides which parts appear and in what order; the helpers above it each put out one part or
 * format one value. Some outcomes end the report early: a file not recognised or not opened, and a
 * stopped read, which gets its warnings and one closing line. After an error in the read or the
 * conversion the report goes on, so the failure appears on the error stream and the figures on the
 * other.
 */
#include "tools/report/TextReport.hpp"

#include "tools/report/NumberFormat.hpp"

#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <string>

namespace morviply {

namespace {

// Starts a line and leaves the rest, with its line end, to the caller. The width holds for the
// name alone, so values start 20 characters in; a longer name is not cut but pushes its value to
// the right.
std::ostream& Line (std::ostream& theOut, const char* theName)
{
    return theOut << "  " << std::left << std::setw (18) << theName;
}

std::string Point (double theX, double theY, double theZ)
{
    return "[" + NumberFormat::Text (theX) + ", " + NumberFormat::Text (theY) + ", "
           + NumberFormat::Text (theZ) + "]";
}

// `theFormat` must take exactly one double. snprintf cuts text that would overrun the buffer and
// still ends it with a null.
std::string Formatted (const char* theFormat, double theValue)
{
    char aText[64];
    std::snprintf (aText, sizeof aText, theFormat, theValue);
    return aText;
}

// "0.125 ms, 3.49 MB/s"
std::string Timing (const ReadOutcome& theOutcome)
{
    const std::string aText = TextReport::Duration (theOutcome.ReadSeconds);
    // Without a measured time there is no rate, and the division below is not reached. Otherwise
    // 2000000 bytes in 0.5 s give "500 ms, 4.0 MB/s".
    if (theOutcome.ReadSeconds <= 0.0) {
        return aText;
    }
    return aText
           + Formatted (", %.1f MB/s", static_cast<double> (theOutcome.Bytes) / theOutcome.ReadSeconds / 1e6);
}

// A line of the header's listing: the declaration, then what is done with it.
void ListingLine (std::ostream& theOut, const std::string& theDeclaration, const std::string& theUse,
                  const std::string& theReason)
{
    theOut << std::left << std::setw (40) << theDeclaration << ' ' << theUse;
    if (!theReason.empty()) {
        theOut << ": " << theReason;
    }
    theOut << '\n';
}

void WriteHeader (std::ostream& theOut, const HeaderUse& theHeader)
{
    Line (theOut, "header") << "format " << theHeader.Format << '\n';
    for (const HeaderUse::Element& anElement : theHeader.Elements) {
        ListingLine (theOut, "    element " + anElement.Name + " " + std::to_string (anElement.Count), anElement.Use,
                     anElement.Reason);
        // Properties are numbered as messages number them: a comment line
        // listed among them takes no number.
        std::size_t aDeclared = 0;
        for (const HeaderUse::Property& aProperty : anElement.Properties) {
            std::string aNumber = aProperty.IsComment ? "-" : std::to_string (++aDeclared);
            // Pads short numbers to three characters so that the types line up; the maximum keeps
            // resize from cutting a longer number.
            aNumber.resize (std::max<std::size_t> (aNumber.size(), 3), ' ');
            ListingLine (theOut, "      " + aNumber + aProperty.Type + " " + aProperty.Name, aProperty.Use,
                         aProperty.Reason);
        }
    }
}

// "7 (5 of 4 vertices, 2 of 5 vertices)"
std::string PolygonCounts (const ModelSummary& theSummary)
{
    std::string aText = std::to_string (theSummary.Polygons);
    // The first size opens the bracket and later ones follow a comma. The map is sorted, so the
    // sizes rise; when it is empty, no bracket was opened and the count is returned alone.
    const char* aSeparator = " (";
    for (const auto& [aVertices, aPolygons] : theSummary.PolygonSizes) {
        aText += aSeparator + std::to_string (aPolygons) + " of " + std::to_string (aVertices)
                 + (aVertices == 1 ? " vertex" : " vertices");
        aSeparator = ", ";
    }
    return theSummary.PolygonSizes.empty() ? aText : aText + ")";
}

void WriteData (std::ostream& theOut, const ModelSummary& theSummary)
{
    // Point, polygon and colour numbers start again at 0 with each shape.
    for (const morvi::ModelData_IndexedTriangleSet& aShape : theSummary.Shapes) {
        for (std::size_t i = 0; i < aShape.NumberOfPoints(); ++i) {
            const morvi::ModelData_Point& aPoint = aShape.Points()[i];
            Line (theOut, ("point " + std::to_string (i)).c_str())
                << Point (aPoint.X(), aPoint.Y(), aPoint.Z()) << '\n';
        }
        // One pointer walks the corner indices of the whole shape and is not reset between
        // polygons: with vertex counts 3 and 4, polygon 0 prints the entries at 0 to 2 and polygon
        // 1 those at 3 to 6. The counts must therefore add up to no more than the array holds.
        const int32_t* aCorner = aShape.Indices();
        for (std::size_t i = 0; i < aShape.NumberOfPolygons(); ++i) {
            Line (theOut, ("polygon " + std::to_string (i)).c_str());
            const char* aSeparator = "";
            for (const int32_t* anEnd = aCorner + aShape.VertexCounts()[i]; aCorner != anEnd; ++aCorner) {
                theOut << aSeparator << *aCorner;
                aSeparator = " ";
            }
            theOut << '\n';
        }
        for (std::size_t i = 0; i < aShape.NumberOfColors(); ++i) {
            const morvi::ModelData_Color& aColor = aShape.Colors()[i];
            Line (theOut, ("colour " + std::to_string (i)).c_str());
            theOut << NumberFormat::Text (aColor.Value (0)) << ' ' << NumberFormat::Text (aColor.Value (1))
                   << ' ' << NumberFormat::Text (aColor.Value (2)) << ' '
                   << NumberFormat::Text (aColor.Value (3)) << '\n';
        }
        if (aShape.NumberOfColorIndices() > 0) {
            Line (theOut, "colour indices");
            for (std::size_t i = 0; i < aShape.NumberOfColorIndices(); ++i) {
                theOut << (i > 0 ? " " : "") << aShape.ColorIndices()[i];
            }
            theOut << '\n';
        }
    }
}

// "cancelled by Ctrl-C after 105 ms, while reading: 41234 of 200000
// records, about 823410 of 4000000 bytes; the model is not converted"
void WriteStop (std::ostream& theOut, const ReadOutcome& theOutcome)
{
    using Phase = ReadOutcome::Stop::Phase;
    // The caller must have checked that Stopped holds a value.
    const ReadOutcome::Stop& aStop = *theOutcome.Stopped;
    // A phase other than Opening and Reading is worded as the conversion.
    const char* aPhase = aStop.Where == Phase::Opening   ? "while opening the file"
                         : aStop.Where == Phase::Reading ? "while reading"
                                                         : "in the conversion";
    Line (theOut, "read") << "cancelled by Ctrl-C after " << TextReport::Duration (theOutcome.ReadSeconds) << ", "
                          << aPhase << ": " << aStop.Records << " of " << aStop.RecordCount << " records, "
                          << (aStop.Where == Phase::Reading ? "about " : "") << aStop.Bytes << " of "
                          << theOutcome.Bytes << " bytes; the model is not converted\n"
                          << std::flush;
}

} // namespace

std::string TextReport::Duration (double theSeconds)
{
    return theSeconds < 1.0 ? Formatted ("%.3g ms", theSeconds * 1e3) : Formatted ("%.2f s", theSeconds);
}

void TextReport::Write (std::ostream& theOut, std::ostream& theErrors, const ReadOutcome& theOutcome,
                        const ModelSummary& theSummary, const std::optional<HeaderUse>& theHeader, bool theDump)
{
    const std::string aFile = "morviply: " + theOutcome.File + ": ";
    if (!theOutcome.Recognized) {
        theErrors << aFile << "not a file that the plug-in reads" << std::endl;
        return;
    }
    // An error is tested before NotOpened and does not return: what was read before it is still
    // reported below.
    if (theOutcome.Error) {
        theErrors << aFile << theOutcome.ErrorKindWord();
        const morvi::PLY_ErrorPlace& aPlace = theOutcome.Error->Place;
        if (aPlace.HeaderLine) {
            theErrors << ", line " << *aPlace.HeaderLine << " `" << aPlace.HeaderText.value_or ("") << "`";
        }
        if (theOutcome.ErrorStep == ReadOutcome::Step::Conversion) {
            theErrors << " in the conversion of the model";
        }
        theErrors << ": " << theOutcome.ErrorMessage();
        const std::string aHint = theOutcome.Error->Hint();
        if (!aHint.empty()) {
            theErrors << "; " << aHint;
        }
        theErrors << std::endl;
    } else if (theOutcome.NotOpened) {
        theErrors << aFile << theOutcome.NotOpened->Kind << ": " << theOutcome.NotOpened->Message << std::endl;
        return;
    }

    theOut << theOutcome.File << '\n';
    for (const std::string& aWarning : theOutcome.Warnings) {
        Line (theOut, "warning") << aWarning << '\n';
    }
    // A stopped read has no model, so the figures, the header's listing and the data are all left
    // out.
    if (theOutcome.Stopped) {
        WriteStop (theOut, theOutcome);
        return;
    }
    // The number of parts is given only when it is not 1, which includes a model with none.
    if (theSummary.Parts != 1) {
        Line (theOut, "parts") << theSummary.Parts << '\n';
    }
    Line (theOut, "points") << theSummary.Points << '\n';
    Line (theOut, "polygons") << PolygonCounts (theSummary) << '\n';
    Line (theOut, "colours") << theSummary.Colors << '\n';
    Line (theOut, "invalid polygons") << theSummary.InvalidPolygons << '\n';
    Line (theOut, "bounding box");
    if (theSummary.BoundingBox) {
        const ModelSummary::Box& aBox = *theSummary.BoundingBox;
        theOut << Point (aBox.Min[0], aBox.Min[1], aBox.Min[2]) << " to "
               << Point (aBox.Max[0], aBox.Max[1], aBox.Max[2]) << '\n';
    } else {
        theOut << "none\n";
    }
    Line (theOut, "read");
    const bool isConversionError = theOutcome.Error && theOutcome.ErrorStep == ReadOutcome::Step::Conversion;
    // The order matters: a failed read must be named as such before a Read that is empty or false
    // is taken for a cancellation. A conversion error passes on to the next tests, as the read's
    // own result still counts there.
    if (theOutcome.Error && !isConversionError) {
        theOut << "failed after " << Duration (theOutcome.ReadSeconds) << "; the records before the error are kept\n";
    } else if (!theOutcome.Read.value_or (false)) {
        theOut << "cancelled after " << Duration (theOutcome.ReadSeconds) << "; the records before are kept\n";
    } else {
        theOut << Timing (theOutcome) << '\n';
    }
    Line (theOut, "conversion");
    if (isConversionError) {
        theOut << "failed after " << Duration (theOutcome.ConversionSeconds) << " (" << theOutcome.ErrorKindWord()
               << "); the model is empty\n";
    } else {
        theOut << Duration (theOutcome.ConversionSeconds) << '\n';
    }
    if (theHeader) {
        WriteHeader (theOut, *theHeader);
    }
    if (theDump) {
        WriteData (theOut, theSummary);
    }
    theOut << std::flush;
}

} // namespace morviply
