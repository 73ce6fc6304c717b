#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// KDE Plasma's keyboard layout service on the session bus (org.kde.keyboard): the short names
// of the desktop's layouts ("us", "ru") and the index of the active one, told at start and
// again at every switch or change of the list.
class KdeLayouts : public QObject {
    Q_OBJECT
  public:
    using Told = std::function<void(std::vector<std::string> shortNames, unsigned active)>;
    // Nothing where the service is not on the session bus (any desktop but Plasma).
    static std::unique_ptr<KdeLayouts> Watch(Told told);

  private slots:
    void LayoutChanged(uint active);
    void LayoutListChanged();

  private:
    explicit KdeLayouts(Told told) : told_(std::move(told)) {}
    void ReadNames();
    void ReadActive();

    Told told_;
    std::vector<std::string> names_;
};
