// LangTexts documents, read for every language.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "QuietLog.h"
#include "localisation/LangTextsReader.h"
#include "platform/data/XmlDocument.h"

using namespace hopline;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    auto document =
        platform::XmlDocument::LoadText(std::string_view(reinterpret_cast<const char*>(data), size), "LangTexts");
    // Text that gives no document ends here, because the loop below dereferences it.
    if (!document) return 0;
    // One loaded document serves all the languages, so Read is tried against the same malformed
    // input under each of them.
    for (Languages language : AllLanguages) (void)LangTextsReader::Read(*document, language);
    return 0;
}
