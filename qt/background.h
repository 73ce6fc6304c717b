#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// Work that may take long (a round trip to a server) done on a thread of its own, its result
// handed back on the owner's thread through its event loop. The owner's thread never waits for
// the work: once the Background is gone, results still to come are dropped, and a thread still
// at work ends by itself.
class Background : public QObject {
  public:
    explicit Background(QObject* parent = nullptr)
        : QObject(parent), shared_(std::make_shared<Shared>()) {
        shared_->target = this;
    }
    ~Background() override {
        const std::lock_guard lock(shared_->mutex);
        shared_->target = nullptr;
    }
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;

    // Runs `work` apart; then `done` with its result, or `failed` with what it threw (a
    // message for the user, UTF-8).
    template <typename Result>
    void Run(std::function<Result()> work, std::function<void(std::shared_ptr<Result>)> done,
             std::function<void(const QString&)> failed) {
        std::thread([shared = shared_, work = std::move(work), done = std::move(done),
                     failed = std::move(failed)] {
            std::shared_ptr<Result> result;
            QString error;
            try {
                result = std::make_shared<Result>(work());
            } catch (const std::exception& e) {
                error = QString::fromUtf8(e.what());
            }
            // Posted while the owner cannot go away; an event for an owner that went away
            // before it came is never delivered.
            const std::lock_guard lock(shared->mutex);
            if (shared->target == nullptr) return;
            QMetaObject::invokeMethod(
                shared->target,
                [result, error, done, failed] {
                    if (result) {
                        done(result);
                    } else {
                        failed(error);
                    }
                },
                Qt::QueuedConnection);
        }).detach();
    }

  private:
    struct Shared {
        std::mutex mutex;
        Background* target = nullptr;
    };
    std::shared_ptr<Shared> shared_;
};
