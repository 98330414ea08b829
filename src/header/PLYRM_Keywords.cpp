#include "header/PLYRM_Keywords.hpp"

namespace morvi {
namespace internal {

const Base_String PLYRM_Keywords::Format ("format");
const Base_String PLYRM_Keywords::Element ("element");
const Base_String PLYRM_Keywords::EndHeader ("end_header");
const Base_String PLYRM_Keywords::Property ("property");
const Base_String PLYRM_Keywords::List ("list");
const Base_String PLYRM_Keywords::Vertex ("vertex");
const Base_String PLYRM_Keywords::Face ("face");
const Base_String PLYRM_Keywords::MultiTextureVertex ("multi_texture_vertex");
const Base_String PLYRM_Keywords::MultiTextureFace ("multi_texture_face");
const Base_String PLYRM_Keywords::Ascii ("ascii");
const Base_String PLYRM_Keywords::BinaryBigEndian ("binary_big_endian");
const Base_String PLYRM_Keywords::BinaryLittleEndian ("binary_little_endian");

} // namespace internal
} // namespace morvi
