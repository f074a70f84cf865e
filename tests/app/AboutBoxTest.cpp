#include "app/About_Form.h"
#include "app/AuthorDetails.h"
#include "tests/app/ProgramFixture.h"

namespace {
class AboutBox : public ProgramFixture {};
}  // namespace

TEST_F(AboutBox, OpensCentredOverTheMainWindowWithHalvesTruncatedTowardZero) {
    form->SetBounds(100, 100, 196, 260);
    TRect seen;
    WhileModal([&] { form->About1->Click(); },
               [&] {
                   ASSERT_NE(AboutForm, nullptr);
                   seen = AboutForm->BoundsRect();
                   MouseClick(AboutForm->OkBtn->Controls(1));  // the button over the frame
               });
    // The box measures 221 x 221 when it is placed (its client 215 x 215 inside a border of 3;
    // the window system's frame is only known once it shows): (196 - 221) / 2 is -12, not -13.
    EXPECT_EQ(seen.Left, 88);
    EXPECT_EQ(seen.Top, 100 + (260 - 221) / 2);
    EXPECT_EQ(AboutForm, nullptr) << "freed once closed";
}

TEST_F(AboutBox, ShowsTheProgramAndTheAuthorAndOpensTheLinks) {
    WhileModal([&] { form->About1->Click(); },
               [&] {
                   EXPECT_EQ(AboutForm->Caption(), "About program");
                   EXPECT_EQ(AboutForm->ClientWidth(), 215);
                   EXPECT_EQ(AboutForm->ClientHeight(), 215);
                   EXPECT_EQ(AboutForm->ZuvexLabel1->Caption(), author::kEmail);
                   AboutForm->ZuvexLabel1->Click();
                   AboutForm->ZuvexLabel2->Click();
                   AboutForm->ZuvexLabel3->Click();
                   EXPECT_TRUE(AboutForm->Visible()) << "links do not close the box";
                   AboutForm->Close();  // the close box
               });
    EXPECT_EQ(opener.opened, (std::vector<std::string>{std::string("mailto:") + author::kEmail, author::kDownloadUrl,
                                                       author::kHomePage, author::kHomePage}));
    EXPECT_EQ(AboutForm, nullptr);
}
