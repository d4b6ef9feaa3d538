# Writes a C++ file that holds every compiled catalogue in CATALOGUES (a list of .mo files,
# named after their locales) as bytes, for the desktop, which carries all its languages.
set(arrays "")
set(table "")
set(index 0)
foreach(mo IN LISTS CATALOGUES)
  get_filename_component(locale ${mo} NAME_WE)
  file(READ ${mo} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND arrays "alignas(4) const std::uint8_t kCatalogue${index}[] = {${bytes}};\n")
  string(APPEND table "    {\"${locale}\", kCatalogue${index}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUTPUT}.tmp "// Generated from po/; do not edit.
#include \"resources/Catalogues.h\"

namespace {
${arrays}
const resources::CompiledCatalogue kCatalogues[] = {
${table}};
}  // namespace

namespace resources {
std::span<const CompiledCatalogue> CompiledCatalogues() { return kCatalogues; }
}  // namespace resources
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
