#include "screens/online/preview/PreviewFixture.h"

#include "ui/Keys.h"
#include "ui/dialogues/ErrorMessage.h"

namespace {

constexpr int MissingSave = 999;

class PreviewLoadErrorTest : public PreviewTest
{
protected:
    bool ErrorShown()
    {
        return WaitFor([&] { return dynamic_cast<ErrorMessage*>(driver.Manager().TopWindow()) != nullptr; });
    }
};

} // namespace

// The message is an ordinary window: no frame loop runs inside the preview's own tick, where input could delete the
// preview under it.
TEST_F(PreviewLoadErrorTest, ASaveThatCannotLoadShowsTheErrorAndClosesThePreviewOnDismissal)
{
    Open(MissingSave);
    ASSERT_TRUE(ErrorShown());
    EXPECT_EQ(driver.Desktop().nestedLoops, 0);
    EXPECT_EQ(closing.count, 0);
    driver.Key(ui::Key::Return, ui::Key::Return);
    driver.Frame();
    EXPECT_EQ(closing.count, 1);
    EXPECT_NE(driver.Manager().TopWindow(), preview->View());
}

TEST_F(PreviewLoadErrorTest, ThePreviewMayGoWhileItsErrorShows)
{
    Open(MissingSave);
    ASSERT_TRUE(ErrorShown());
    preview.reset();
    driver.Key(ui::Key::Return, ui::Key::Return);
    driver.Frame();
    EXPECT_EQ(driver.Manager().TopWindow(), nullptr);
}
