/*
 * Follows the desktop's keyboard layouts over D-Bus and hands them to one handler. Watch
 * subscribes to two signals, then reads the current state itself; later signals arrive in the
 * slots. Each report goes through LayoutChanged, which pairs the list held in names_ with an
 * active index, so the list has to be read before the index.
 */
#include "qt/kde_layouts.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace {

const QString kService = QStringLiteral("org.kde.keyboard");
const QString kPath = QStringLiteral("/Layouts");
const QString kInterface = QStringLiteral("org.kde.KeyboardLayouts");
// The service answers at once; a desktop that hangs must not hold the program's start long.
constexpr int kTimeoutMs = 1000;

QDBusMessage Call(const QString& method) {
    return QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(kService, kPath, kInterface, method), QDBus::Block,
        kTimeoutMs);
}

}  // namespace

// The first report is made inside Watch, before the caller holds the returned object, so the
// handler must not rely on it.
std::unique_ptr<KdeLayouts> KdeLayouts::Watch(Told told) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || bus.interface() == nullptr ||
        !bus.interface()->isServiceRegistered(kService)) {
        return nullptr;
    }
    std::unique_ptr<KdeLayouts> kde(new KdeLayouts(std::move(told)));
    // Subscribed before the first read, so that a switch made meanwhile is not lost. SLOT matches
    // by text: a renamed slot still compiles but no longer connects.
    bus.connect(kService, kPath, kInterface, QStringLiteral("layoutChanged"), kde.get(),
                SLOT(LayoutChanged(uint)));
    bus.connect(kService, kPath, kInterface, QStringLiteral("layoutListChanged"), kde.get(),
                SLOT(LayoutListChanged()));
    kde->ReadNames();
    kde->ReadActive();
    return kde;
}

// getLayoutsList: an array of (short name, variant, long name).
void KdeLayouts::ReadNames() {
    // Cleared first: after a failed reply the list is empty and LayoutChanged stays silent, rather
    // than pairing a new index with old names.
    names_.clear();
    const QDBusMessage reply = Call(QStringLiteral("getLayoutsList"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return;
    }
    const auto list = reply.arguments().constFirst().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QString shortName;
        QString variant;
        QString longName;
        list.beginStructure();
        list >> shortName >> variant >> longName;
        list.endStructure();
        // Repeated short names are kept too, so that positions match the service's index: with us,
        // ru and active 1, the layout is ru.
        names_.push_back(shortName.toStdString());
    }
    list.endArray();
}

void KdeLayouts::ReadActive() {
    const QDBusMessage reply = Call(QStringLiteral("getLayout"));
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
        LayoutChanged(reply.arguments().constFirst().toUInt());
    }
}

void KdeLayouts::LayoutChanged(uint active) {
    if (!names_.empty()) {
        told_(names_, active);
    }
}

void KdeLayouts::LayoutListChanged() {
    ReadNames();
    ReadActive();
}
