// libFuzzer target for form files: the parser, the reader with the registered classes,
// and the writer, whose text must read back as well.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "controls/dropdown/DropDownRegistration.h"
#include "controls/edit/EditRegistration.h"
#include "controls/flat/FlatRegistration.h"
#include "platform/core/classes/FormReader.h"
#include "platform/core/classes/FormText.h"
#include "platform/core/classes/FormWriter.h"
#include "platform/core/kernel/CustomForm.h"
#include "platform/core/rtl/Exceptions.h"
#include "platform/core/stdctrls/StandardClasses.h"

namespace {

// A plain form stands for the window a file describes: events name methods of the
// window's own class, which a plain form lacks, so they are left out.
void AsPlainForm(TFormObject& object, bool outer) {
    if (outer) object.className = "TForm";
    std::erase_if(object.properties, [](const TFormProperty& p) { return p.path.rfind("On", 0) == 0; });
    for (TFormObject& child : object.children) AsPlainForm(child, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = [] {
        RegisterStandardClasses();
        RegisterFlatControls();
        RegisterEditControls();
        RegisterDropDownControls();
        return true;
    }();
    (void)registered;
    const std::string text(reinterpret_cast<const char*>(data), size);
    TFormObject tree;
    try {
        tree = ParseFormText(text);
    } catch (const Exception&) {
        return 0;  // refused with a reason: what a bad file must get
    }
    AsPlainForm(tree, true);
    std::string written;
    {
        auto form = std::make_unique<TForm>(nullptr);
        try {
            ReadComponentText(form.get(), FormatFormText(tree));
        } catch (const Exception&) {
            return 0;
        }
        written = WriteComponentText(form.get());
    }
    // What the writer wrote from a form that was read must read again.
    auto again = std::make_unique<TForm>(nullptr);
    try {
        ReadComponentText(again.get(), written);
    } catch (const Exception& e) {
        std::fprintf(stderr, "written form does not read back: %s\n%s\n", e.what(), written.c_str());
        std::abort();
    }
    return 0;
}
