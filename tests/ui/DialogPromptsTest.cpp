// SPDX-License-Identifier: GPL-3.0-or-later
// The message boxes as the person sees them: the buttons of the questions asked
// before saving over a file, in their order on the screen, and what each answers.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "UiTestSupport.h"
#include "ui/DialogPrompts.h"

using namespace provisio;

namespace {

// Runs ask while a timer reads the buttons of the box it shows, left to right, and
// presses the one at nPress.
Prompts::ChangedFileAnswer AnswerBox(const std::function<Prompts::ChangedFileAnswer()>& ask, int nPress,
                                     QStringList& buttons)
{
    QTimer::singleShot(0, [&buttons, nPress] {
        auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(pBox, nullptr);
        QList<QAbstractButton*> shown = pBox->buttons();
        std::sort(shown.begin(), shown.end(),
                  [](const QAbstractButton* a, const QAbstractButton* b) { return a->x() < b->x(); });
        for (const QAbstractButton* pButton : shown)
            buttons.append(pButton->text());
        shown.value(nPress, shown.last())->click();
    });
    return ask();
}

}  // namespace

TEST(DialogPromptsTest, SavingOverAFileOffersOverwriteSaveAsCancelInThatOrder)
{
    DialogPrompts prompts;
    const std::function<Prompts::ChangedFileAnswer()> changed = [&prompts] {
        return prompts.AskOverwriteChangedFile(nullptr, QStringLiteral("plan.pvo"));
    };
    const std::function<Prompts::ChangedFileAnswer()> damaged = [&prompts] {
        return prompts.AskReplaceDamagedFile(nullptr, QStringLiteral("plan.pvo"), QStringLiteral("has no pantry"));
    };
    const struct {
        const std::function<Prompts::ChangedFileAnswer()>& ask;
        QStringList buttons;
        int nPress;
        Prompts::ChangedFileAnswer answer;
    } cases[] = {
        {changed, {"Overwrite", "Save As...", "Cancel"}, 0, Prompts::ChangedFileAnswer::Overwrite},
        {changed, {"Overwrite", "Save As...", "Cancel"}, 1, Prompts::ChangedFileAnswer::SaveAs},
        {changed, {"Overwrite", "Save As...", "Cancel"}, 2, Prompts::ChangedFileAnswer::Cancel},
        {damaged, {"Replace", "Save As...", "Cancel"}, 0, Prompts::ChangedFileAnswer::Overwrite},
        {damaged, {"Replace", "Save As...", "Cancel"}, 2, Prompts::ChangedFileAnswer::Cancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buttons.value(c.nPress).toStdString());
        QStringList buttons;
        EXPECT_EQ(AnswerBox(c.ask, c.nPress, buttons), c.answer);
        EXPECT_EQ(buttons, c.buttons);
    }
}
