#include "ArkaPlandaCalistir.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

#include <exception>
#include <memory>
#include <thread>

QThreadPool& ArkaPlanHavuzu() {
    static QThreadPool* havuz = [] {
        auto* h = new QThreadPool; // lives until the process ends, like the tasks it may still run
        h->setMaxThreadCount(qMax(4, QThread::idealThreadCount()));
        return h;
    }();
    return *havuz;
}

namespace {
// Whether the page is still there is asked on the interface thread, where it would be deleted: a
// check made on the worker could pass just before the page goes.
void arayuzeGonder(QPointer<QObject> hedef, std::function<void()> devam) {
    QCoreApplication* uygulama = QCoreApplication::instance();
    if (!uygulama)
        return;
    QMetaObject::invokeMethod(
        uygulama,
        [hedef, devam = std::move(devam)]() {
            if (hedef && devam)
                devam();
        },
        Qt::QueuedConnection);
}

// The one-off thread of a page: a child of the page, so that the page's end waits for the thread.
class AyriIs : public QObject {
public:
    explicit AyriIs(QObject* sahip) : QObject(sahip) {}
    ~AyriIs() override {
        if (is_.joinable())
            is_.join();
    }
    void Baslat(std::function<void()> calis, std::function<void()> devam) {
        QPointer<AyriIs> ben(this);
        is_ = std::thread([ben, calis = std::move(calis), devam = std::move(devam)]() mutable {
            calis();
            // Queued to this object: dropped with it when the page is gone meanwhile.
            arayuzeGonder(QPointer<QObject>(ben.data()), [ben, devam = std::move(devam)] {
                devam();
                if (ben)
                    ben->deleteLater();
            });
        });
    }

private:
    std::thread is_;
};
} // namespace

namespace arkaplan_detay {

void HavuzdaCalistir(QObject* baglam, std::function<void()> is, std::function<void()> devam) {
    QPointer<QObject> hedef(baglam);
    ArkaPlanHavuzu().start([hedef, is = std::move(is), devam = std::move(devam)]() mutable {
        is();
        arayuzeGonder(hedef, std::move(devam));
    });
}

void AyriThreadde(QObject* baglam, std::function<void()> is, std::function<void()> devam) {
    auto* ayri = new AyriIs(baglam);
    ayri->Baslat(std::move(is), std::move(devam));
}

} // namespace arkaplan_detay

void ArkaPlandaCalistir(QObject* baglam, std::function<void()> is, std::function<void()> devam) {
    ArkaPlandaCalistir<bool>(
        baglam,
        [is = std::move(is)] {
            is();
            return true;
        },
        [devam = std::move(devam)](ArkaPlanSonucu<bool>& sonuc) {
            if (devam)
                devam();
            sonuc.HatayiYinele();
        });
}

void ArayuzdeCalistir(const std::function<void()>& is) {
    QCoreApplication* uygulama = QCoreApplication::instance();
    if (!uygulama || QThread::currentThread() == uygulama->thread()) {
        is();
        return;
    }
    std::exception_ptr hata;
    QMetaObject::invokeMethod(
        uygulama,
        [&] {
            try {
                is();
            } catch (...) {
                hata = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (hata)
        std::rethrow_exception(hata);
}
