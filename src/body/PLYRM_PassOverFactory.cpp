/*
 * Chooses, from the body format and a property's declaration, the object that steps over that
 * property's value in a record. Create settles the format and builds the ASCII kinds itself;
 * CreateBinary serves both byte orders and first checks that the declaration gives the widths it
 * needs. A refused property leaves a note and an empty pointer, so the refusal has to be looked at
 * before the result is used.
 */
#include "body/PLYRM_PassOverFactory.hpp"

#include "body/PLYRM_AsciiListPassOver.hpp"
#include "body/PLYRM_AsciiScalarPassOver.hpp"
#include "body/PLYRM_BinaryListPassOver.hpp"
#include "body/PLYRM_BinaryScalarPassOver.hpp"

namespace morvi {
namespace internal {

std::shared_ptr<PLYRM_PropertyPassOver> PLYRM_PassOverFactory::Create (const PLYSchema_Element& theElement,
                                                                       int32_t theProperty,
                                                                       const PLYSchema_PropertyUse& theUse,
                                                                       PLYSchema_Format theFormat,
                                                                       PLYRM_Refusal& theRefusal)
{
    const PLYSchema_Property& aProperty = theElement.Properties[static_cast<std::size_t> (theProperty)];
    switch (theFormat) {
    // No width or count type is tested here, so a type of unknown width is refused only in a
    // binary body.
    case PLYSchema_Format::Ascii:
        if (aProperty.IsList) {
            return Base_MakeShared<PLYRM_AsciiListPassOver> (theElement.Name, aProperty.Name);
        }
        return Base_MakeShared<PLYRM_AsciiScalarPassOver> (theElement.Name, aProperty.Name);
    case PLYSchema_Format::BinaryBigEndian:
    case PLYSchema_Format::BinaryLittleEndian:
        return CreateBinary (theElement, theProperty, theUse, theFormat, theRefusal);
    case PLYSchema_Format::Undefined:
        break;
    }
    // Reached for Undefined, and for a value outside the enumerators, as the switch has no
    // default.
    theRefusal.NoteNoFormat (theElement);
    return {};
}

std::shared_ptr<PLYRM_PropertyPassOver> PLYRM_PassOverFactory::CreateBinary (const PLYSchema_Element& theElement,
                                                                             int32_t theProperty,
                                                                             const PLYSchema_PropertyUse& theUse,
                                                                             PLYSchema_Format theFormat,
                                                                             PLYRM_Refusal& theRefusal)
{
    const PLYSchema_Property& aProperty = theElement.Properties[static_cast<std::size_t> (theProperty)];
    if (!aProperty.IsList) {
        // Width 0 means unknown: stepping over 0 bytes would leave the value to be read as the
        // next one.
        if (aProperty.ValueType.Width == 0) {
            theRefusal.NoteNoWidth (theElement, theProperty, "type", aProperty.ValueType.Word, theFormat);
            return {};
        }
        return Base_MakeShared<PLYRM_BinaryScalarPassOver> (theElement.Name, aProperty.Name,
                                                            aProperty.ValueType.Width);
    }
    if (aProperty.CountType.Width == 0) {
        theRefusal.NoteNoWidth (theElement, theProperty, "count type", aProperty.CountType.Word, theFormat);
        return {};
    }
    // A count type can have a width and still not count: a float one passes the test above and
    // stops here.
    if (!aProperty.CountType.IsInteger()) {
        theRefusal.NoteNoCount (theElement, theProperty, aProperty.CountType.Word, theFormat);
        return {};
    }
    if (aProperty.ValueType.Width == 0) {
        theRefusal.NoteNoWidth (theElement, theProperty, "item type", aProperty.ValueType.Word, theFormat);
        return {};
    }
    // Filled by position. For "list uchar int" in a little-endian body the widths are 1 and 4 and
    // the big-endian flag is false; the count's sign is asked of the property's use in the plan.
    const PLYRM_BinaryListPassOver::Layout aLayout {aProperty.CountType.Width,
                                                    theUse.IsCountSigned (aProperty),
                                                    theFormat == PLYSchema_Format::BinaryBigEndian,
                                                    aProperty.ValueType.Width};
    return Base_MakeShared<PLYRM_BinaryListPassOver> (theElement.Name, aProperty.Name, aLayout);
}

} // namespace internal
} // namespace morvi
