#pragma once

#include <QWidget>

#include "app/platform.h"

class TAboutBox;

class QtDialogs : public IDialogs {
  public:
    QtDialogs(QWidget* parent, TAboutBox* aboutBox) : parent_(parent), aboutBox_(aboutBox) {}
    Result MessageBox(std::string_view text, std::string_view title, Buttons buttons) override;
    void ShowMessage(std::string_view text) override;
    bool OpenFile(std::string_view filter, std::string& path) override;
    void ShowAbout() override;

  private:
    QWidget* parent_;
    TAboutBox* aboutBox_;
};

// "Text files|*.txt|All|*" becomes "Text files (*.txt);;All (*)".
QString QtFileFilter(const QString& barSeparated);
