// The form reader's hook: texts in the forms' catalog domain under "<form class>.<component>.
// <property>", the file's English otherwise.
#include "platform/core/classes/FormTranslation.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/classes/ClassRegistry.h"
#include "platform/core/classes/FormReader.h"
#include "platform/core/kernel/CustomForm.h"
#include "platform/core/kernel/PopupMenu.h"
#include "platform/core/rtl/Translation.h"
#include "platform/core/stdctrls/ListBox.h"
#include "platform/core/stdctrls/Panel.h"
#include "tests/support/TestLanguage.h"

namespace {

// Its fields are bound by name so the test can read back texts. PopupMenu1 has no field and is
// reached only through Item1.
class TTranslatedForm : public TForm {
public:
    explicit TTranslatedForm(TComponent* owner) : TForm(owner) {}
    DECLARE_CLASS_INFO
    TPanel* Panel1 = nullptr;
    TPanel* Panel2 = nullptr;
    TListBox* List1 = nullptr;
    TMenuItem* Item1 = nullptr;
};

const TClassInfo& TTranslatedForm::StaticClass() {
    using F = TTranslatedForm;
    // Registers only component fields: this form binds no events.
    static const TClassInfo info = MakeClassInfo<F>("TTranslatedForm", TForm::StaticClass(), [](TClassBuilder<F>& c) {
        c.Field("Panel1", &F::Panel1).Field("Panel2", &F::Panel2).Field("List1", &F::List1).Field("Item1", &F::Item1);
    });
    return info;
}

// Two panels with the same English caption, a hint without a letter, a list's items, and a
// menu item whose caption is its name (the catalog has entries for both: they stay).
const char* kForm = R"(object TranslatedForm: TTranslatedForm
  Caption = 'Files'
  object Panel1: TPanel
    Caption = 'Open'
    Hint = 'Opens the file'
  end
  object Panel2: TPanel
    Caption = 'Open'
    Hint = '12:30'
  end
  object List1: TListBox
    Items.Strings = (
      'first'
      'second'
      'third')
  end
  object PopupMenu1: TPopupMenu
    object Item1: TMenuItem
      Caption = 'Item1'
    end
  end
end
)";

// Gathers every checked text into one value, so that a single comparison covers them all. The
// defaulted == compares member by member.
struct TTexts {
    std::string form, panel1, panel2, hint1, hint2, item;
    std::vector<std::string> list;
    bool operator==(const TTexts&) const = default;
};

// GoogleTest calls this to print a TTexts when a comparison fails.
void PrintTo(const TTexts& t, std::ostream* os) {
    *os << t.form << " | " << t.panel1 << " | " << t.panel2 << " | " << t.hint1 << " | " << t.hint2 << " | " << t.item;
    for (const std::string& s : t.list) *os << " | " << s;
}

class FormTranslation : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterClass(TPanel::StaticClass());
        RegisterClass(TListBox::StaticClass());
        RegisterClass(TPopupMenu::StaticClass());
        RegisterClass(TMenuItem::StaticClass());
        // Binds the test catalog's directory. Only SetFormTextDomain makes form reading use it.
        BindTextDomain("platform_test", TEST_LOCALE_DIR);
    }
    // Clears the form domain after each test, so later tests read the file's English.
    void TearDown() override { SetFormTextDomain(nullptr); }

    static TTexts Read() {
        // A fresh form for every call, so the texts reflect the language and domain in force at
        // read time.
        const auto form = std::make_unique<TTranslatedForm>(nullptr);
        ReadComponentText(form.get(), kForm);
        TTexts t{form->Caption(),
                 form->Panel1->Caption(),
                 form->Panel2->Caption(),
                 form->Panel1->Hint(),
                 form->Panel2->Hint(),
                 form->Item1->Caption(),
                 {}};
        for (int i = 0; i < form->List1->Items()->Count(); ++i) t.list.push_back((*form->List1->Items())[i]);
        return t;
    }
};

// The texts exactly as kForm spells them.
const TTexts kEnglish{"Files", "Open", "Open", "Opens the file", "12:30", "Item1", {"first", "second", "third"}};

TEST_F(FormTranslation, TextsAreLookedUpByFormComponentAndProperty) {
    TestLanguage german("de");
    SetFormTextDomain("platform_test");
    EXPECT_EQ(
        Read(),
        (TTexts{"Dateien", "Offen", "Öffnen", "Öffnet die Datei", "12:30", "Item1", {"erste", "zweite", "third"}}));
}

TEST_F(FormTranslation, WithoutADomainOrALanguageFormsKeepTheirEnglish) {
    {
        TestLanguage german("de");
        // A language is set but no form domain, so nothing is looked up.
        EXPECT_EQ(Read(), kEnglish) << "no domain set";
    }
    SetFormTextDomain("platform_test");
    // With the domain set, none of these language settings changes the file's texts.
    for (const char* language : {"", "en", "fr"}) {
        TestLanguage other(language);
        EXPECT_EQ(Read(), kEnglish) << language;
    }
}

TEST(FormTextRule, TextPropertiesAndTranslatableTexts) {
    for (const char* path :
         {"Caption", "Hint", "Text", "AccessibleName", "AccessibleDescription", "Items.Strings", "Lines.Strings"})
        EXPECT_TRUE(IsFormTextProperty(path)) << path;
    // Names, font names, masks, picture data and numbers are not text properties, so they are
    // never looked up.
    for (const char* path : {"Name", "Font.Name", "EditMask", "Picture.Data", "Tag"})
        EXPECT_FALSE(IsFormTextProperty(path)) << path;
    EXPECT_TRUE(IsTranslatableFormText("Start", "Button1"));
    EXPECT_TRUE(IsTranslatableFormText("Да", "Button1")) << "a letter of any script";
    EXPECT_FALSE(IsTranslatableFormText("Button1", "Button1")) << "the caption a control gets by default";
    // Texts with no letter at all, such as empty strings, punctuation, numbers and times, are not
    // translatable.
    for (const char* text : {"", "-", "12:30", "30", "+10"})
        EXPECT_FALSE(IsTranslatableFormText(text, "Edit1")) << text;
}

}  // namespace
