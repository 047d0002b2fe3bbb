#include "EkraniKapla.h"
#include "GuncellemeKaydi.h"
#include "HesapKaydi.h"
#include "IcerikKaydi.h"
#include "IstekKaydi.h"
#include "KatalogKaydi.h"
#include "SapphireKamri.h"
#include "SiparisKaydi.h"
#include "TForm1.h"
#include "TUygulama.h"
#include "TemsilciKaydi.h"

#include <QLineEdit>

int main(int, char** argv) {
    // The client reads no arguments: the framework sees the program name only.
    int argc = 1;
    char* yalniz[] = {argv[0], nullptr};
    // The embedded web view (payment and registration pages) needs this before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    TUygulama uygulama(argc, yalniz);
    SapphireKamri::Uygula(uygulama);
    KatalogSayfalariniKaydet();
    SiparisSayfalariniKaydet();
    HesapSayfalariniKaydet();
    IcerikSayfalariniKaydet();
    TemsilciAraclariniKaydet();
    IstekleriKaydet();
    GuncellemeyiKaydet();

    TForm1 Form1;
    if (!Form1.FormCreate())
        return 0;
    EkraniKapla(&Form1);
    Form1.show();
    Form1.araedit()->setFocus();
    return uygulama.exec();
}
