// Every text of the program's windows fits the room its control gives it, in every language
// of po/, measured with the widget set's own text measuring at the forms' default font. The
// layout was made for the English under other fonts: where an English text already reaches
// past its room here (by a pixel or two), a translation may reach as far, no further.
#include <QApplication>
#include <QStyle>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/About_Form.h"
#include "app/ProgramText.h"
#include "controls/flat/ZuvexFlatButton.h"
#include "platform/core/stdctrls/Label.h"
#include "platform/core/stdctrls/RadioGroup.h"
#include "platform/core/stdctrls/StaticText.h"
#include "platform/core/widgetset/WidgetSet.h"
#include "tests/app/ProgramFixture.h"
#include "tests/support/TestLanguage.h"

namespace {

std::vector<std::string> Languages() {
    std::ifstream linguas(std::string(SONVARA_PO_DIR) + "/sonvara/LINGUAS");
    std::vector<std::string> languages;
    for (std::string word; linguas >> word;)
        if (word[0] != '#') languages.push_back(word);
    return languages;
}

int TextWidth(const TControl& control, const std::string& text) {
    TRect r{0, 0, 0, 0};
    EXPECT_TRUE(WidgetSet()->MeasureText(*control.Font(), text, DT_SINGLELINE, r));
    return r.Right - r.Left;
}

// Where the room of a text starting at left (in the parent's coordinates) ends on the line
// through middle: at the parent's client edge, or at the first sibling beside it there.
int RoomEnd(const TControl& control, int left, int middle) {
    const TWinControl* parent = control.Parent();
    int end = parent->ClientWidth();
    for (int i = 0; i < parent->ControlCount(); ++i) {
        const TControl* other = parent->Controls(i);
        if (other == &control || !other->Visible()) continue;
        if (other->Left() > left && other->Top() <= middle && other->Top() + other->Height() > middle)
            end = std::min(end, other->Left());
    }
    return end;
}

struct TFit {
    std::string where, text;
    int width = 0, room = 0;
};

std::vector<TFit> Measure(const TComponent& form) {
    std::vector<TFit> fits;
    const auto add = [&](const TComponent& c, const std::string& text, int width, int room) {
        fits.push_back({form.Name() + "." + c.Name() + "#" + std::to_string(fits.size()), text, width, room});
    };
    // A radio button's text starts after its indicator and the style's spacing.
    const int indicator = QApplication::style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                          QApplication::style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    for (int i = 0; i < form.ComponentCount(); ++i) {
        const TComponent* component = form.Components(i);
        if (const auto* group = dynamic_cast<const TRadioGroup*>(component)) {
            for (int b = 0; b < group->ButtonCount(); ++b) {
                const TGroupButton* button = group->Buttons(b);
                const int left = group->Left() + button->Left() + indicator;
                const int top = group->Top() + button->Top();
                const int end = std::min(group->Left() + button->Left() + button->Width(),
                                         RoomEnd(*group, left, top + button->Height() / 2));
                add(*group, button->Caption(), TextWidth(*group, button->Caption()), end - left);
            }
        } else if (const auto* text = dynamic_cast<const TStaticText*>(component)) {
            const int end = RoomEnd(*text, text->Left(), text->Top() + text->Height() / 2);
            const int room = text->AutoSize() ? end - text->Left() : std::min(text->ClientWidth(), end - text->Left());
            add(*text, text->Caption(), TextWidth(*text, text->Caption()), room);
        } else if (const auto* label = dynamic_cast<const TLabel*>(component)) {
            const int end = RoomEnd(*label, label->Left(), label->Top() + label->Height() / 2);
            add(*label, label->Caption(), TextWidth(*label, label->Caption()),
                label->AutoSize() ? end - std::max(label->Left(), 0) : label->ClientWidth());
        } else if (const auto* button = dynamic_cast<const TZuvexFlatButton*>(component)) {
            // Its frame and a pixel of air on each side.
            add(*button, button->GetButtonCaption(), TextWidth(*button, button->GetButtonCaption()),
                button->ClientWidth() - 4);
        }
    }
    return fits;
}

class TranslationFit : public ProgramFixture {};

TEST_F(TranslationFit, EveryTextFitsItsControlInEveryLanguage) {
    UseProgramCatalogs(SONVARA_LOCALE_DIR);
    std::vector<std::string> languages = Languages();
    ASSERT_FALSE(languages.empty()) << "po/sonvara/LINGUAS lists no language";
    languages.insert(languages.begin(), "");  // English
    std::vector<TFit> english;
    TestLanguage chosen("");
    for (const std::string& language : languages) {
        chosen.Use(language);
        const auto main = std::make_unique<TSonvaraMainForm>(nullptr);
        const auto about = std::make_unique<TAboutForm>(nullptr);
        std::vector<TFit> fits = Measure(*main);
        const std::vector<TFit> aboutFits = Measure(*about);
        fits.insert(fits.end(), aboutFits.begin(), aboutFits.end());
        EXPECT_GE(fits.size(), 20u);
        if (language.empty()) {
            english = fits;
            continue;
        }
        ASSERT_EQ(fits.size(), english.size());
        int translated = 0;
        for (std::size_t i = 0; i < fits.size(); ++i) {
            const TFit& fit = fits[i];
            translated += fit.text != english[i].text;
            const int limit = std::max(fit.room, english[i].width);
            EXPECT_LE(fit.width, limit) << language << ": " << fit.where << " '" << fit.text << "' is " << fit.width
                                        << " pixels wide, its room " << fit.room << " (the English '" << english[i].text
                                        << "' " << english[i].width << ")";
        }
        EXPECT_GT(translated, 10) << language << ": the catalog was not read";
    }
}

}  // namespace
