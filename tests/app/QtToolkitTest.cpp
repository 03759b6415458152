/*
 * Drives the Qt toolkit through real dialogs, the desktop's URL handler and a child process that
 * ends itself. Calls that block, the alert and the open panel, are tested by queueing an inspector
 * first: it runs inside the dialog's own event loop, checks what is shown and ends the dialog, and
 * only then does the call return a result to compare. The save panel does not block, so its test
 * looks the dialog up among the top-level widgets and records the callbacks.
 */
#include "app/QtToolkit.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestApplication.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using toolkit::AlertResponse;
using toolkit::AlertSpec;

// QDesktopServices calls its handlers by slot name, so this needs moc (and no anonymous
// namespace).
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.push_back(url); }
};

namespace {

constexpr char kUntitled[] = "Norq. Control de cámara";

// Runs `inspect` on the modal dialog once its loop is running. The dialog must be ended
// by `inspect`; if none shows up, every window is closed so the test fails instead of
// hanging.
template <typename Dialog> void whenModalShown(std::function<void(Dialog&)> inspect) {
    // A zero timer fires only when an event loop runs, here the dialog's own, so this must be
    // queued before the blocking call. `inspect` is captured by value because this function has
    // returned by then.
    QTimer::singleShot(0, [inspect] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no modal dialog of the expected kind is shown";
            QApplication::closeAllWindows();
            return;
        }
        inspect(*dialog);
    });
}

// QFileDialog hides accept(); through QDialog it runs its own checks, as the OK button does.
void accept(QDialog& dialog) {
    dialog.accept();
}

// Keeps the order of QMessageBox::buttons(), so comparing the result checks the order as well as
// the wording.
std::vector<std::string> buttonTexts(const QMessageBox& box) {
    std::vector<std::string> texts;
    for (auto* button : box.buttons())
        texts.push_back(button->text().toStdString());
    return texts;
}

class QtToolkitTest : public ::testing::Test {
protected:
    // Widgets need a QApplication, so it is asked for before the first test of the suite is built.
    static void SetUpTestSuite() { testsupport::testApplication(); }
    // The title given here is the one expected on alerts that bring none of their own.
    QtToolkit tk{kUntitled};
};

// The click endings index QMessageBox::buttons(). The key endings go to the text field if the
// alert has one, otherwise to the box.
enum class Ending { ClickFirst, ClickSecond, ReturnKey, EscapeKey };

struct AlertCase {
    const char* name;
    AlertSpec alert;
    Ending ending;
    // Set it only for an alert with a text field, because the inspector then uses the field
    // directly.
    const char* typed; // typed into the field before ending, when not null
    AlertResponse response;
    // The field's text is expected back whichever button ended the alert: the untouched field
    // still gives "Aula" with the second button. It is empty for alerts without a field.
    std::string fieldText;
};

// These specs are filled by position: message, informative text, window title, buttons, text
// field. The style keeps its default, for which the table test expects the warning icon.
const AlertSpec cameraError{
    "Error en la comunicación con la cámara",
    "No se detecta la cámara. La aplicación finalizará al pulsar en aceptar",
    std::nullopt,
    {"Aceptar"},
    std::nullopt};
// The field starts with "Aula" and must be shown exactly 200 wide and 24 high.
const AlertSpec nameDialog{"Introduzca el nombre del aula o espacio",
                           "",
                           std::nullopt,
                           {"OK", "Cancelar"},
                           toolkit::TextFieldSpec{"Aula", 200, 24}};
const AlertSpec confirmDialog{"¿Seguro que desea eliminar la escena?",
                              "",
                              std::nullopt,
                              {"Confirmar", "Cancelar"},
                              std::nullopt};
const AlertSpec about{"Norq",
                      "Para mas información, contacte con soporte@example.org",
                      "Versión 1.0.0",
                      {"Aceptar"},
                      std::nullopt};

// The angle brackets must reach the screen as characters; read as markup, they would vanish and
// leave a bold x.
const AlertSpec refusal{"Importación",
                        "No se han podido importar las escenas: la entrada «<b>x</b>» sale de "
                        "la carpeta de escenas.",
                        std::nullopt,
                        {"Aceptar"},
                        std::nullopt};

// With two buttons, Return must count as the first and Escape as the second, just like clicks on
// them.
const AlertCase alertCases[] = {
    {"markup in the informative text", refusal, Ending::ClickFirst, nullptr,
     AlertResponse::FirstButton, ""},
    {"one button", cameraError, Ending::ClickFirst, nullptr, AlertResponse::FirstButton, ""},
    {"Return takes the one button", cameraError, Ending::ReturnKey, nullptr,
     AlertResponse::FirstButton, ""},
    {"window title", about, Ending::ClickFirst, nullptr, AlertResponse::FirstButton, ""},
    {"second button", confirmDialog, Ending::ClickSecond, nullptr, AlertResponse::SecondButton, ""},
    {"Return takes the first of two", confirmDialog, Ending::ReturnKey, nullptr,
     AlertResponse::FirstButton, ""},
    {"Escape is not the first", confirmDialog, Ending::EscapeKey, nullptr,
     AlertResponse::SecondButton, ""},
    {"field typed into, first button", nameDialog, Ending::ClickFirst, "Aula 1",
     AlertResponse::FirstButton, "Aula 1"},
    {"field typed into, Return", nameDialog, Ending::ReturnKey, " dos  espacios ",
     AlertResponse::FirstButton, " dos  espacios "},
    {"field untouched, second button", nameDialog, Ending::ClickSecond, nullptr,
     AlertResponse::SecondButton, "Aula"},
};

TEST_F(QtToolkitTest, AlertShowsItsSpecAndTellsHowItEnded) {
    for (const auto& c : alertCases) {
        SCOPED_TRACE(c.name);
        // Stays false if runAlert returns without showing a box, which would otherwise skip the
        // checks inside the inspector unnoticed.
        bool inspected = false;
        whenModalShown<QMessageBox>([&](QMessageBox& box) {
            inspected = true;
            EXPECT_EQ(box.icon(), QMessageBox::Warning);
            EXPECT_EQ(box.text().toStdString(), c.alert.messageText);
            EXPECT_EQ(box.informativeText().toStdString(), c.alert.informativeText);
            // Only RichText is ruled out for the labels in general. Automatic detection would pass
            // here, so the informative label is held to PlainText separately below.
            for (auto* label : box.findChildren<QLabel*>())
                EXPECT_NE(label->textFormat(), Qt::RichText);
            if (!c.alert.informativeText.empty()) {
                auto* informative =
                    box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
                ASSERT_TRUE(informative);
                EXPECT_EQ(informative->textFormat(), Qt::PlainText) << "shown literally";
            }
            EXPECT_EQ(box.windowTitle().toStdString(), c.alert.windowTitle.value_or(kUntitled))
                << "never empty, or the desktop shows the executable's name";
            EXPECT_EQ(buttonTexts(box), c.alert.buttons);
            ASSERT_FALSE(box.buttons().isEmpty());
            EXPECT_EQ(box.defaultButton(), box.buttons().front());

            auto fields = box.findChildren<QLineEdit*>();
            // Null for an alert without a field, and later steps rely on that to choose where keys
            // go.
            QLineEdit* field = fields.isEmpty() ? nullptr : fields.front();
            if (!c.alert.textField) {
                EXPECT_TRUE(fields.isEmpty());
            } else {
                ASSERT_EQ(fields.size(), 1);
                EXPECT_TRUE(field->isVisible());
                EXPECT_EQ(field->size(),
                          QSize(c.alert.textField->width, c.alert.textField->height));
                EXPECT_EQ(field->text().toStdString(), c.alert.textField->initialText);
                EXPECT_EQ(box.focusWidget(), field) << "typing goes into the field at once";
                // Between the texts and the buttons, not over either.
                auto* texts = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                auto* buttons = box.findChild<QDialogButtonBox*>();
                ASSERT_TRUE(texts && buttons);
                // geometry() is in the parent's coordinates, so these comparisons rely on the
                // field, the label and the button box all being direct children of the box.
                EXPECT_GE(field->geometry().top(), texts->geometry().bottom());
                EXPECT_LE(field->geometry().bottom(), buttons->geometry().top());
                EXPECT_TRUE(box.rect().contains(field->geometry()));
            }
            if (c.typed) {
                // With the old text selected, typing replaces "Aula" instead of adding to it. The
                // case " dos  espacios " must then come back with its outer and double spaces
                // intact.
                field->selectAll();
                QTest::keyClicks(field, QString::fromStdString(c.typed));
            }
            // QTest sends the key to the widget it is given, so the field is chosen when present:
            // Return pressed while typing has to travel on to the dialog's default button.
            QWidget* keyTarget = field ? static_cast<QWidget*>(field) : &box;
            switch (c.ending) {
            case Ending::ClickFirst:
                box.buttons().at(0)->click();
                break;
            case Ending::ClickSecond:
                box.buttons().at(1)->click();
                break;
            case Ending::ReturnKey:
                QTest::keyClick(keyTarget, Qt::Key_Return);
                break;
            case Ending::EscapeKey:
                QTest::keyClick(keyTarget, Qt::Key_Escape);
                break;
            }
        });
        // Blocks until the inspector has ended the box, which keeps the locals it captured by
        // reference alive while it runs.
        auto result = tk.runAlert(c.alert);
        EXPECT_TRUE(inspected);
        EXPECT_EQ(result.response, c.response);
        EXPECT_EQ(result.fieldText, c.fieldText);
    }
}

TEST_F(QtToolkitTest, OpenPanelChoosesOneExistingFileFromTheStartFolder) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("escenas.prs"));
    // Creates an empty file, since a dialog in ExistingFile mode accepts only what is already on
    // disk. The temporary QFile closes it at the end of the statement.
    QFile(file).open(QIODevice::WriteOnly);

    whenModalShown<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Escoge un fichero de escenas"));
        EXPECT_EQ(dialog.directory().absolutePath(), QDir(folder.path()).absolutePath());
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
        EXPECT_FALSE(dialog.filter() & QDir::Hidden);
        dialog.selectFile(file);
        accept(dialog);
    });
    EXPECT_EQ(tk.runOpenPanel({"Escoge un fichero de escenas", folder.path().toStdString()}),
              file.toStdString());

    // Cancelling must give no value at all, not an empty path.
    whenModalShown<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(tk.runOpenPanel({"Escoge un fichero de escenas", folder.path().toStdString()}),
              std::nullopt);
}

// Finds the save panel, which is not modal and so cannot be had from activeModalWidget(). Gives
// the first visible file dialog, or null if there is none.
QFileDialog* shownFileDialog() {
    for (auto* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

TEST_F(QtToolkitTest, SavePanelReturnsAtOnceAndCallsBackOnceWhenClosed) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString chosen = folder.filePath(QStringLiteral("2024-03-05"));

    struct Case {
        const char* name;
        bool confirm;
        bool canCreateFolders;
        bool confirmOverwrite;
        std::string path;
    };
    const Case cases[] = {{"confirmed", true, true, true, chosen.toStdString()},
                          {"cancelled", false, false, false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Collects every call instead of the last one, so a callback that ran twice would show up
        // as a second entry.
        std::vector<std::pair<bool, std::string>> calls;
        tk.beginSavePanel(
            {c.canCreateFolders, "2024-03-05", c.confirmOverwrite, folder.path().toStdString()},
            [&](bool confirmed, const std::string& path) { calls.emplace_back(confirmed, path); });
        // The panel is only open at this point, so nothing may have been reported yet.
        EXPECT_TRUE(calls.empty());
        // A QPointer turns null when its object is deleted, which is how the release is checked at
        // the end of the case.
        QPointer<QFileDialog> dialog = shownFileDialog();
        ASSERT_TRUE(dialog);
        EXPECT_FALSE(dialog->isModal());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        // Both options are negative, hence the inversions: ReadOnly is what keeps QFileDialog from
        // creating folders, so with canCreateFolders true it must be off.
        EXPECT_EQ(dialog->testOption(QFileDialog::ReadOnly), !c.canCreateFolders);
        EXPECT_EQ(dialog->testOption(QFileDialog::DontConfirmOverwrite), !c.confirmOverwrite);
        ASSERT_FALSE(dialog->selectedFiles().isEmpty());
        EXPECT_EQ(QFileInfo(dialog->selectedFiles().front()).fileName(),
                  QStringLiteral("2024-03-05"));
        EXPECT_EQ(dialog->directory().path(), folder.path());

        if (c.confirm) {
            dialog->setDirectory(folder.path());
            dialog->selectFile(chosen);
            accept(*dialog);
        } else {
            // Closing the window, without pressing any button, must be reported as a cancellation
            // with an empty path.
            dialog->close();
        }
        // Deferred deletions wait for an event loop and none is running here, so they are
        // delivered by hand. Without this, a panel released through deleteLater() would still
        // exist at the check below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(calls, (std::vector<std::pair<bool, std::string>>{{c.confirm, c.path}}));
        EXPECT_TRUE(dialog.isNull()) << "the closed panel is released";
    }
}

TEST_F(QtToolkitTest, OpenUrlGoesToTheDesktopHandler) {
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    tk.openUrl("https://example.org/docencia?curso=1");
    // URL handlers are registered for the whole process, so this one is removed before a failing
    // assertion could leave the test early.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    ASSERT_EQ(catcher.urls.size(), 1u);
    EXPECT_EQ(catcher.urls[0], QUrl(QStringLiteral("https://example.org/docencia?curso=1")));
}

TEST(QtToolkitEndProcess, EndsWithTheStatusAndKeepsBufferedOutput) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A fixed name: the threadsafe death test runs the statement in a fresh process.
    const QString out = QDir::temp().filePath(QStringLiteral("qt_toolkit_end_process.out"));
    // A file left by an earlier run could otherwise satisfy the read at the end even if the child
    // wrote nothing.
    QFile::remove(out);
    // Output sent to a file is normally held in a buffer, so the line reaches the disk only if it
    // is flushed before the process ends. Status 100 tells a failed redirection apart from the
    // expected 3.
    EXPECT_EXIT(
        {
            if (!std::freopen(QFile::encodeName(out).constData(), "w", stdout))
                std::_Exit(100);
            std::printf("Error 349\n");
            QtToolkit(kUntitled).endProcess(3);
        },
        ::testing::ExitedWithCode(3), "");
    QFile written(out);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("Error 349\n"));
}

} // namespace

#include "QtToolkitTest.moc"

// GNOME's layout puts a rejecting button first; the alert's order is its own everywhere.
class GnomeButtonOrder final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        // Changes this one hint and passes the others to the base style, so button order is all
        // that differs.
        if (hint == SH_DialogButtonLayout)
            return QDialogButtonBox::GnomeLayout;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

TEST_F(QtToolkitTest, NamePromptIsAQuestionInItsOwnButtonOrderWithALabelledField) {
    // QApplication takes ownership of the style, so it is not deleted here.
    auto* gnome = new GnomeButtonOrder;
    QApplication::setStyle(gnome);
    AlertSpec prompt = nameDialog;
    prompt.style = toolkit::AlertStyle::Question;
    bool inspected = false;
    whenModalShown<QMessageBox>([&](QMessageBox& box) {
        inspected = true;
        EXPECT_EQ(box.icon(), QMessageBox::Question);
        const QList<QAbstractButton*> buttons = box.buttons();
        ASSERT_EQ(buttons.size(), 2);
        EXPECT_EQ(buttons[0]->text(), QStringLiteral("OK"));
        // Compares positions inside the box, because the order of buttons() alone does not prove
        // how the layout placed them.
        EXPECT_LT(buttons[0]->mapTo(&box, QPoint(0, 0)).x(),
                  buttons[1]->mapTo(&box, QPoint(0, 0)).x())
            << "OK | Cancelar";
        auto* field = box.findChild<QLineEdit*>();
        ASSERT_TRUE(field);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(field);
        ASSERT_TRUE(reader);
        // A screen reader announces the field by this name, so it must repeat the question the
        // prompt asks.
        EXPECT_EQ(reader->text(QAccessible::Name).toStdString(), prompt.messageText);
        buttons[1]->click();
    });
    EXPECT_EQ(tk.runAlert(prompt).response, AlertResponse::SecondButton);
    EXPECT_TRUE(inspected);
    // The style applies to the whole process. Replacing it keeps the GNOME order out of later
    // tests, and Qt deletes the previous style.
    QApplication::setStyle(QStringLiteral("Fusion"));
}
