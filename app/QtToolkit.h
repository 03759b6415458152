#pragma once

// The toolkit operations on Qt Widgets: QMessageBox alerts, QFileDialog panels and the
// desktop's handler for web addresses. Needs a QApplication.

#include "toolkit/Toolkit.h"

#include <string>

class QtToolkit final : public toolkit::Toolkit {
public:
    // `untitledAlertTitle` heads the alerts that bring no title of their own.
    explicit QtToolkit(std::string untitledAlertTitle);

    toolkit::AlertResult runAlert(const toolkit::AlertSpec& alert) override;
    std::optional<std::string> runOpenPanel(const toolkit::OpenPanelSpec& panel) override;
    void beginSavePanel(const toolkit::SavePanelSpec& panel,
                        toolkit::SavePanelCallback done) override;
    void openUrl(const std::string& url) override;
    [[noreturn]] void endProcess(int status) override;

private:
    std::string untitledAlertTitle;
};
