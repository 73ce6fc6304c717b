#pragma once

#include <QWidget>
#include <memory>

#include "app/platform.h"

class TAboutBox;

class QtDialogs : public IDialogs {
  public:
    explicit QtDialogs(QWidget* parent);
    ~QtDialogs() override;
    Result MessageBox(std::string_view text, std::string_view title, Buttons buttons) override;
    void ShowMessage(std::string_view text) override;
    bool OpenFile(std::string_view filter, const std::string& folder, std::string& path) override;
    void ShowAbout() override;

  private:
    QWidget* parent_;
    // Made at its first showing: building it at start-up would slow the start noticeably.
    std::unique_ptr<TAboutBox> aboutBox_;
};

// "Text files|*.txt|All|*" becomes "Text files (*.txt);;All (*)".
QString QtFileFilter(const QString& barSeparated);
