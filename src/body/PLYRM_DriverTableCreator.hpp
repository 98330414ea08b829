#pragma once

#include "body/PLYRM_DriverTable.hpp"
#include "body/PLYRM_SpaceSkipper.hpp"
#include "schema/PLYBase_VoidEntityVisitor.hpp"
#include "schema/PLYSchema_Format.hpp"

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
    PLYRM_DriverTable myTable;
    PLYSchema_Format myFormat;
    std::shared_ptr<PLYRM_SpaceSkipper> mySkipper;
};

} // namespace internal
} // namespace morvi
