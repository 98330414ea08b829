#pragma once

#include "body/PLYRM_BaseFloatReader.hpp"
#include "body/PLYRM_BaseIntegerReader.hpp"
#include "body/PLYRM_DriverTable.hpp"
#include "body/PLYRM_Refusal.hpp"
#include "body/PLYRM_SpaceSkipper.hpp"
#include "schema/PLYBase_VoidEntityVisitor.hpp"
#include "schema/PLYSchema_Element.hpp"
#include "schema/PLYSchema_Format.hpp"
#include "schema/PLYSchema_Property.hpp"
#include "schema/PLYSchema_ScalarType.hpp"

#include "host/Base_Allocator.hpp"

#include <cstdint>
#include <memory>

namespace morvi {
namespace internal {

// Builds the driver table while the header's layouts accept it: one driver
// per element keyword, with one reader per slot chosen by the file's format
// and the slot's type. Refuses (PLYRM_ReadError) a layout whose records
// cannot be read.
class PLYRM_DriverTableCreator : public PLYBase_VoidEntityVisitor
{
public:
    PLYRM_DriverTableCreator (PLYSchema_Format theFormat, std::shared_ptr<PLYRM_SpaceSkipper> theSkipper);

    using PLYBase_VoidEntityVisitor::Visit;
    void Visit (const PLYSchema_VertexLayout& theLayout) override;
    void Visit (const PLYSchema_MultyTextureVertexLayout& theLayout) override;
    void Visit (const PLYSchema_MultyTextureFaceLayout& theLayout) override;
    void Visit (const PLYSchema_FaceLayout& theLayout) override;

    const PLYRM_DriverTable& DriverTable() const { return myTable; }

private:
    // The first element of a keyword, whose driver reads every element of
    // that keyword.
    struct FirstElement
    {
        const char* Keyword;
        Base_List<PLYSchema_Property> Properties;
        PLYRM_Refusal Refusal;
    };

    // Empty when the format has no reader for the type.
    std::shared_ptr<PLYRM_BaseFloatReader> CreateFloatReader (PLYSchema_ScalarType theType) const;
    std::shared_ptr<PLYRM_BaseIntegerReader> CreateIntegerReader (PLYSchema_ScalarType theType) const;

    // The fewest bytes a list item of the type takes in the body, which
    // bounds the room a list makes from its count.
    uint64_t ItemBytes (PLYSchema_ScalarType theType) const;

    // True when an element of the keyword came before: its driver reads this
    // one too, which is refused if it has records the driver cannot read.
    bool IsReadByAnEarlierDriver (const char* theKeyword, const PLYSchema_Element& theElement) const;

    // Enters the first driver of a keyword, refusing an element with records
    // that it cannot read.
    void Enter (const char* theKeyword, const PLYSchema_Element& theElement,
                std::shared_ptr<PLYRM_BaseDriver> theDriver, const PLYRM_Refusal& theRefusal);

    PLYRM_DriverTable myTable;
    PLYSchema_Format myFormat;
    std::shared_ptr<PLYRM_SpaceSkipper> mySkipper;
    Base_List<FirstElement> myFirstElements;
};

} // namespace internal
} // namespace morvi
