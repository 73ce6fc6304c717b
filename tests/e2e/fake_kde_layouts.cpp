// KDE Plasma's keyboard layout service as a test needs it, on the session bus: the layouts us
// and ru, the active one told by getLayout and by the signal layoutChanged. Reads commands
// from stdin, one a line:
//   layout N    makes layout N the active one and says so
// Prints "ready" once the service is on the bus.
//   usage: fake_kde_layouts
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <QSocketNotifier>
#include <cstdio>
#include <iostream>
#include <string>

struct LayoutNames {
    QString shortName;
    QString variant;
    QString longName;
};
Q_DECLARE_METATYPE(LayoutNames)

QDBusArgument& operator<<(QDBusArgument& argument, const LayoutNames& names) {
    argument.beginStructure();
    argument << names.shortName << names.variant << names.longName;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, LayoutNames& names) {
    argument.beginStructure();
    argument >> names.shortName >> names.variant >> names.longName;
    argument.endStructure();
    return argument;
}

class Layouts : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.KeyboardLayouts")
  public:
    void SetActive(uint active) {
        active_ = active;
        emit layoutChanged(active);
    }

  public slots:
    uint getLayout() const { return active_; }
    QList<LayoutNames> getLayoutsList() const {
        return {{"us", "", "English (US)"}, {"ru", "", "Russian"}};
    }

  signals:
    void layoutChanged(uint index);
    void layoutListChanged();

  private:
    uint active_ = 0;
};

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    qDBusRegisterMetaType<LayoutNames>();
    qDBusRegisterMetaType<QList<LayoutNames>>();
    Layouts layouts;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject("/Layouts", &layouts,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) ||
        !bus.registerService("org.kde.keyboard")) {
        std::fprintf(stderr, "cannot take org.kde.keyboard on the session bus\n");
        return 1;
    }
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        do {
            std::string command;
            unsigned value = 0;
            if (!(std::cin >> command >> value)) {
                app.quit();
                return;
            }
            if (command == "layout") {
                layouts.SetActive(value);
            }
        } while (std::cin.rdbuf()->in_avail() > 0);
    });
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

#include "fake_kde_layouts.moc"
