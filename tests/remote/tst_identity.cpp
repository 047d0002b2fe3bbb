/*
 * Tests the identity functions against fake system roots that SahteSistem builds in temporary
 * folders; kaynak() points sistemKoku at that root. The expected results set the rules. The first
 * fixed disk with a device folder, in natural name order, gives its serial with spaces and control
 * characters removed and letters upper-cased. A disk without a serial file falls back to its udev
 * record, and then to the first non-zero adapter address. Adapters with a device folder come
 * before virtual ones, and addresses are written upper-case with dashes. Name and network lookups
 * are injected as callbacks.
 */
#include "IsIstasyonuKimligi.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Entries of a fake system root: a file with its content, or a bare folder when the content is null.
using Makine = QList<QPair<QString, QByteArray>>;

// A fake system root with the files the identity functions read.
class SahteSistem {
public:
    // Each instance owns its own temporary folder, which is removed when the instance is
    // destroyed.
    SahteSistem() { QVERIFY(dizin_.isValid()); }
    // Parent folders are created first so any nested path below the fake root can be written.
    void yaz(const QString& yol, const QByteArray& icerik) {
        const QString tam = dizin_.filePath(yol);
        QDir().mkpath(QFileInfo(tam).path());
        QFile f(tam);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(icerik);
    }
    // A null serial leaves a disk with a device folder but no serial file, which forces the udev
    // or adapter fallbacks.
    void disk(const QString& ad, const QByteArray* seri) {
        QDir().mkpath(dizin_.filePath("sys/block/" + ad + "/device"));
        if (seri)
            yaz("sys/block/" + ad + "/device/serial", *seri);
    }
    // A null QByteArray means "create a folder"; a non-null one, even empty, writes a file.
    void kur(const Makine& makine) {
        for (const auto& [yol, icerik] : makine) {
            if (icerik.isNull())
                QDir().mkpath(dizin_.filePath(yol));
            else
                yaz(yol, icerik);
        }
    }
    KimlikKaynaklari kaynak() const {
        KimlikKaynaklari k;
        k.sistemKoku = dizin_.path();
        return k;
    }

private:
    QTemporaryDir dizin_;
};
} // namespace

// Registered so Makine can serve as a QTest data column.
Q_DECLARE_METATYPE(Makine)

class IdentityTest : public QObject {
    Q_OBJECT
private slots:
    void identityFromDiskSerial_data() {
        QTest::addColumn<QByteArray>("seri");
        QTest::addColumn<QString>("kimlik");
        // Inner spaces are removed too: "WD-WCC4N 1234567" becomes "WD-WCC4N1234567".
        QTest::newRow("padded to fixed width") << QByteArray("   WD-WCC4N 1234567 \n") << "WD-WCC4N1234567";
        QTest::newRow("lower case") << QByteArray("s3z9nb0k123456x") << "S3Z9NB0K123456X";
        QTest::newRow("control chars at ends") << QByteArray("\t\x01"
                                                             "ABC 12\r\n")
                                               << "ABC12";
    }
    void identityFromDiskSerial() {
        QFETCH(QByteArray, seri);
        QFETCH(QString, kimlik);
        SahteSistem s;
        s.disk("sda", &seri);
        const QByteArray ikinci("OTHERDISK");
        // A second disk that sorts after sda and an adapter address are present, so the test also
        // shows that the first disk's serial wins over both.
        s.disk("sdb", &ikinci);
        s.yaz("sys/class/net/eth0/address", "52:54:00:12:34:56\n");
        QCOMPARE(BilgisayarIdAl(s.kaynak()), kimlik);
    }

    void firstDiskIsChosenInNaturalOrder() {
        SahteSistem s;
        const QByteArray a("NVME0SERIAL"), b("NVME10SERIAL");
        // The disks are created in reverse order so the result cannot come from creation order.
        s.disk("nvme10n1", &b);
        s.disk("nvme0n1", &a);
        QDir().mkpath(s.kaynak().sistemKoku + "/sys/block/loop0"); // no device link: not a disk
        QCOMPARE(DiskSeriAl(s.kaynak()), QString("NVME0SERIAL"));
    }

    // An optical drive or a stick sorting first is not the machine's disk.
    void removableMediaAreSkipped() {
        SahteSistem s;
        const QByteArray cd("CDROM1"), vda("VIRTIO-DISK-7");
        s.disk("sr0", &cd);
        // A removable flag of "1" excludes sr0, although its name sorts before vda.
        s.yaz("sys/block/sr0/removable", "1\n");
        s.disk("vda", &vda);
        s.yaz("sys/block/vda/removable", "0\n");
        QCOMPARE(DiskSeriAl(s.kaynak()), QString("VIRTIO-DISK-7"));
    }

    void serialFromUdevWhenSysfsHasNone() {
        SahteSistem s;
        s.disk("sda", nullptr);
        // The dev file's major:minor "8:0" names the udev record b8:0. Its ID_SERIAL_SHORT line
        // supplies the serial, which is then upper-cased.
        s.yaz("sys/block/sda/dev", "8:0\n");
        s.yaz("run/udev/data/b8:0", "S:disk/by-id/ata-X\nE:ID_SERIAL_SHORT=zx81serial\nE:ID_BUS=ata\n");
        QCOMPARE(BilgisayarIdAl(s.kaynak()), QString("ZX81SERIAL"));
    }

    void noSerialFallsBackToFirstNonZeroAdapter() {
        SahteSistem s;
        s.disk("sda", nullptr);
        // The all-zero loopback address and tun0's empty address are skipped, and eth0 comes
        // before eth1. Colons become dashes and hex digits are upper-cased.
        s.yaz("sys/class/net/lo/address", "00:00:00:00:00:00\n");
        s.yaz("sys/class/net/eth0/address", "52:54:0a:bc:de:f1\n");
        s.yaz("sys/class/net/eth1/address", "52:54:00:00:00:02\n");
        s.yaz("sys/class/net/tun0/address", "\n");
        QCOMPARE(MacAdresiAl(s.kaynak()), QString("52-54-0A-BC-DE-F1"));
        // A disk with neither a serial nor a udev record lets the identity fall back to the
        // adapter address.
        QCOMPARE(BilgisayarIdAl(s.kaynak()), QString("52-54-0A-BC-DE-F1"));
    }

    // A bridge sorting before the network card must not become the identity: it is remade with a
    // new random address.
    void hardwareAdapterBeforeVirtualOnes() {
        SahteSistem s;
        s.yaz("sys/class/net/br-1f2e/address", "02:42:8c:11:22:33\n");
        s.yaz("sys/class/net/docker0/address", "02:42:ac:44:55:66\n");
        s.yaz("sys/class/net/enp3s0/address", "d8:bb:c1:0a:0b:0c\n");
        // Only enp3s0 has a device folder, and it is chosen over br-1f2e and docker0, which sort
        // before it.
        QDir().mkpath(s.kaynak().sistemKoku + "/sys/class/net/enp3s0/device");
        s.yaz("sys/class/net/lo/address", "00:00:00:00:00:00\n");
        QCOMPARE(MacAdresiAl(s.kaynak()), QString("D8-BB-C1-0A-0B-0C"));
    }

    void noDisksNoAdaptersGivesEmptyIdentity() {
        SahteSistem s; // no sys/block at all: the disk query fails, which is swallowed
        QCOMPARE(BilgisayarIdAl(s.kaynak()), QString());
    }

    void aliasSerialsMapToSharedIdentity() {
        SahteSistem s;
        // The serial is cleaned to "AB12" before it is compared with takmaSeriler. A match returns
        // ortakKimlik; otherwise the cleaned serial itself is returned.
        const QByteArray seri(" AB 12 ");
        s.disk("sda", &seri);
        KimlikKaynaklari k = s.kaynak();
        k.takmaSeriler = {"XX1", "AB12"};
        k.ortakKimlik = "MERKEZ-ORTAK";
        QCOMPARE(BilgisayarIdAl(k), QString("MERKEZ-ORTAK"));
        k.takmaSeriler = {"XX1"};
        QCOMPARE(BilgisayarIdAl(k), QString("AB12"));
    }

    void nameLengthRules_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("beklenen");
        // Fifteen characters is the longest name accepted, and a longer one gives an empty string.
        // Non-ASCII letters pass through unchanged.
        QTest::newRow("short") << "ali"
                               << "ali";
        QTest::newRow("15 chars fits") << "abcdefghijklmno"
                                       << "abcdefghijklmno";
        QTest::newRow("16 chars does not") << "abcdefghijklmnop"
                                           << "";
        QTest::newRow("Turkish") << "gülşen"
                                 << "gülşen";
    }
    void nameLengthRules() {
        QFETCH(QString, ad);
        QFETCH(QString, beklenen);
        KimlikKaynaklari k;
        k.kullaniciAdi = [&] { return std::optional<QString>(ad); };
        k.bilgisayarAdi = [&] { return std::optional<QString>(ad); };
        QCOMPARE(KullaniciAdiAl(k), beklenen);
        QCOMPARE(BilgisayarAdiAl(k), beklenen);
        // A callback that returns no value yields an empty string.
        k.kullaniciAdi = [] { return std::optional<QString>(); };
        QCOMPARE(KullaniciAdiAl(k), QString());
    }

    void localAddress() {
        KimlikKaynaklari k;
        // When agHazir reports the network as not ready, the loopback address is returned.
        // Clearing the callback lets the real lookup run, which is checked only for four
        // dot-separated parts.
        k.agHazir = [] { return false; };
        QCOMPARE(YerelIpAl(k), QString("127.0.0.1"));
        k.agHazir = {};
        const QString ip = YerelIpAl(k);
        QCOMPARE(ip.split('.').size(), 4);
    }

    // One machine, written out twice with its entries made in opposite orders and asked more than
    // once: always the same identity, and never an empty one when the machine has something to give.
    void sameMachineSameIdentity_data() {
        QTest::addColumn<Makine>("makine");
        QTest::newRow("disk serial") << Makine{{"sys/block/sdb/device/serial", "SECOND-DISK"},
                                               {"sys/block/sda/device/serial", " wd-wcc4n 77 \n"},
                                               {"sys/block/loop0", {}},
                                               {"sys/class/net/eth0/address", "52:54:00:12:34:56\n"}};
        QTest::newRow("serial from udev") << Makine{{"sys/block/sda/device", {}},
                                                    {"sys/block/sda/dev", "8:0\n"},
                                                    {"run/udev/data/b8:0", "E:ID_SERIAL_SHORT=zx81serial\n"},
                                                    {"sys/block/sdb/device/serial", "SECOND-DISK"}};
        QTest::newRow("adapter address") << Makine{{"sys/block/sda/device", {}},
                                                   {"sys/class/net/lo/address", "00:00:00:00:00:00\n"},
                                                   {"sys/class/net/docker0/address", "02:42:ac:44:55:66\n"},
                                                   {"sys/class/net/eth1/device", {}},
                                                   {"sys/class/net/eth1/address", "52:54:00:00:00:02\n"},
                                                   {"sys/class/net/eth0/device", {}},
                                                   {"sys/class/net/eth0/address", "52:54:0a:bc:de:f1\n"}};
    }
    // Each row is built in two roots, once forward and once reversed, so the order of file and
    // folder creation cannot affect the choice. Asking the same root twice checks for
    // repeatability.
    void sameMachineSameIdentity() {
        QFETCH(Makine, makine);
        SahteSistem ileri, geri;
        ileri.kur(makine);
        // kur has already built ileri from the unreversed list, so reversing the list in place
        // only affects geri.
        std::reverse(makine.begin(), makine.end());
        geri.kur(makine);
        const QString kimlik = BilgisayarIdAl(ileri.kaynak());
        QVERIFY(!kimlik.isEmpty());
        QCOMPARE(BilgisayarIdAl(ileri.kaynak()), kimlik);
        QCOMPARE(BilgisayarIdAl(geri.kaynak()), kimlik);
        // The running system may have nothing to give (a container), but it gives it consistently.
        QCOMPARE(BilgisayarIdAl(), BilgisayarIdAl());
    }
};

QTEST_GUILESS_MAIN(IdentityTest)
#include "tst_identity.moc"
