#include "tests/support/ScriptedToolkit.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using testsupport::ScriptedToolkit;
using testsupport::ScriptError;
using toolkit::AlertResponse;
using toolkit::AlertSpec;

namespace {

AlertSpec nameDialog() {
    return {"Introduzca el nombre del centro",
            "",
            std::nullopt,
            {"OK", "Cancelar"},
            toolkit::TextFieldSpec{"inicial", 200, 24}};
}

AlertSpec confirmDialog() {
    return {"¿Seguro que desea eliminar el centro?",
            "",
            std::nullopt,
            {"Confirmar", "Cancelar"},
            std::nullopt};
}

} // namespace

TEST(ScriptedToolkit, AnswersAlertsInQueueOrderAndRecordsThem) {
    ScriptedToolkit tk;
    tk.answerAlert("OK", "Centro Norte");
    tk.answerAlert("OK");
    tk.answerAlert("Cancelar");
    // Gives the response itself instead of a button title, so it needs no matching button in the
    // dialog.
    tk.answerAlert(AlertResponse::Other);

    struct Expected {
        AlertResponse response;
        std::string fieldText;
    };
    // An answer without text leaves the field at its initial value, and the result carries that
    // text even when the second button was pressed.
    const std::vector<Expected> expected = {{AlertResponse::FirstButton, "Centro Norte"},
                                            {AlertResponse::FirstButton, "inicial"},
                                            {AlertResponse::SecondButton, "inicial"},
                                            {AlertResponse::Other, "inicial"}};
    for (const auto& e : expected) {
        auto result = tk.runAlert(nameDialog());
        EXPECT_EQ(result.response, e.response);
        EXPECT_EQ(result.fieldText, e.fieldText);
    }
    EXPECT_EQ(tk.alerts(), std::vector<AlertSpec>(4, nameDialog()));
}

TEST(ScriptedToolkit, ScriptMistakesFailTheTest) {
    {
        ScriptedToolkit tk;
        // The macro wants exactly one non-fatal failure containing the given text. EXPECT_THROW
        // adds none as long as the exception arrives; if it didn't, there would be two failures
        // and the outer check would break.
        EXPECT_NONFATAL_FAILURE({ EXPECT_THROW(tk.runAlert(confirmDialog()), ScriptError); },
                                "no scripted answer");
        EXPECT_EQ(tk.alerts().size(), 1u) << "the unanswered alert is still recorded";
    }
    {
        ScriptedToolkit tk;
        // The toolkit is destroyed at the end of the block, outside the macro. A rejected answer
        // must therefore not be reported a second time as unused, or this test would fail.
        tk.answerAlert("Aceptar");
        EXPECT_NONFATAL_FAILURE({ EXPECT_THROW(tk.runAlert(confirmDialog()), ScriptError); },
                                "\"Aceptar\" is not a button");
    }
    {
        ScriptedToolkit tk;
        // "Confirmar" is a valid button here; the mistake is supplying text for a dialog that has
        // no field.
        tk.answerAlert("Confirmar", "texto");
        EXPECT_NONFATAL_FAILURE({ EXPECT_THROW(tk.runAlert(confirmDialog()), ScriptError); },
                                "alert without a field");
    }
    {
        ScriptedToolkit tk;
        EXPECT_NONFATAL_FAILURE(
            {
                EXPECT_THROW(tk.runOpenPanel({"Escoge", "/tmp"}), ScriptError);
            },
            "no scripted answer");
    }
    {
        ScriptedToolkit tk;
        EXPECT_NONFATAL_FAILURE({ EXPECT_THROW(tk.closeSavePanel(true, "/x"), ScriptError); },
                                "no save panel is open");
    }
    // The toolkit lives inside the statement because the failure comes from its destructor, which
    // has to run while the macro is still listening.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedToolkit tk;
            tk.answerAlert("OK");
            tk.answerOpenPanel("/tmp/a.prs");
        },
        "never used: 1 alert(s), 1 open panel(s)");
}

TEST(ScriptedToolkit, EndingTheProcessStopsTheActionPastStdExceptionHandlers) {
    ScriptedToolkit tk;
    bool continued = false;
    // Imitates application code that swallows standard exceptions. ProcessEnded has to get past
    // that handler, so it can't derive from std::exception.
    auto action = [&] {
        try {
            tk.endProcess(0);
        } catch (const std::exception&) {
        }
        continued = true;
    };
    try {
        action();
        // Reached only if the exception was swallowed or never thrown.
        ADD_FAILURE() << "endProcess returned";
    } catch (const toolkit::ProcessEnded& ended) {
        EXPECT_EQ(ended.status, 0);
    }
    EXPECT_FALSE(continued);
    EXPECT_EQ(tk.processEnds(), std::vector<int>{0});
}

TEST(ScriptedToolkit, PanelsAndUrls) {
    ScriptedToolkit tk;
    tk.answerOpenPanel("/home/u/Descargas/escenas.prs");
    // An empty answer stands for a cancelled panel, and runOpenPanel returns it as std::nullopt.
    tk.answerOpenPanel(std::nullopt);
    EXPECT_EQ(tk.runOpenPanel({"Escoge un fichero de escenas", "/home/u/Descargas"}),
              "/home/u/Descargas/escenas.prs");
    EXPECT_EQ(tk.runOpenPanel({"Escoge un fichero de escenas", ""}), std::nullopt);
    EXPECT_EQ(tk.openPanels().size(), 2u);
    EXPECT_EQ(tk.openPanels()[0].startFolder, "/home/u/Descargas");

    std::vector<std::pair<bool, std::string>> calls;
    auto record = [&](bool confirmed, const std::string& path) {
        calls.emplace_back(confirmed, path);
    };
    tk.beginSavePanel({true, "2024-03-05"}, record);
    // A second panel may open while the first is still waiting.
    tk.beginSavePanel({true, "2024-03-06"}, record);
    EXPECT_TRUE(calls.empty()) << "a save panel calls back only when it is closed";
    EXPECT_EQ(tk.openSavePanels(), 2u);
    tk.closeSavePanel(true, "/home/u/copia");
    // Cancelling passes no path, and the callback receives an empty string.
    tk.closeSavePanel(false);
    EXPECT_EQ(tk.openSavePanels(), 0u);
    EXPECT_EQ(calls,
              (std::vector<std::pair<bool, std::string>>{{true, "/home/u/copia"}, {false, ""}}));
    // Closing a panel doesn't remove it from the record.
    EXPECT_EQ(tk.savePanels()[1].initialFileName, "2024-03-06");

    tk.openUrl("https://example.org/");
    EXPECT_EQ(tk.openedUrls(), std::vector<std::string>{"https://example.org/"});
}

TEST(ScriptedToolkit, ScopedInstallPutsBackThePreviousToolkit) {
    // Addresses are compared throughout, since what matters is which object is installed. Both
    // toolkits are declared before the scopes so that they outlive their installation.
    toolkit::Toolkit& before = toolkit::current();
    ScriptedToolkit outer;
    ScriptedToolkit inner;
    {
        toolkit::ScopedInstall installOuter(outer);
        {
            toolkit::ScopedInstall installInner(inner);
            EXPECT_EQ(&toolkit::current(), &inner);
        }
        EXPECT_EQ(&toolkit::current(), &outer);
    }
    EXPECT_EQ(&toolkit::current(), &before);
}
