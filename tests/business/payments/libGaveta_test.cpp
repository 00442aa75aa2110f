// The cash drawer: "gaveta.ini" decides whether an automatic request opens it, and the pulse goes
// as raw ESC/POS bytes to the port the file names (here a file).
#include "business/payments/libGaveta.h"
#include "core/libfiles.h"
#include "platform/base/Exceptions.h"
#include "core/libinifile.h"
#include "support/temp_install.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace ordavo;

namespace {

class GavetaTest : public testsupport::TempInstall {
protected:
    QByteArray Enviado()
    {
        QFile f(porta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString porta;
};

TEST_F(GavetaTest, AutomaticRequestsOpenOnlyWhenSetForcedOnesAlways)
{
    porta = tmp.filePath(QStringLiteral("impressora.bin"));
    IniSaveString(QStringLiteral("gaveta.ini"), QStringLiteral("configura"), QStringLiteral("Porta"), porta);
    const QByteArray pulso1("\x1bp\x00\x19\x64", 5); // drawer 1, 50 ms on, 200 ms off (2 ms steps)
    struct Case {
        bool Auto;
        bool Force;
        QByteArray Bytes;
    };
    for (const Case& c : {Case{false, false, {}}, Case{false, true, pulso1}, Case{true, false, pulso1}}) {
        SCOPED_TRACE(std::to_string(c.Auto) + std::to_string(c.Force));
        QFile::remove(porta);
        IniSaveBool(QStringLiteral("gaveta.ini"), QStringLiteral("configura"), QStringLiteral("Auto"), c.Auto);
        AcionarGaveta(c.Force);
        EXPECT_EQ(Enviado(), c.Bytes);
    }
    // the second drawer and the pulse times of the file
    QFile::remove(porta);
    IniSaveInteger(QStringLiteral("gaveta.ini"), QStringLiteral("configura"), QStringLiteral("NumeroGaveta"), 2);
    IniSaveInteger(QStringLiteral("gaveta.ini"), QStringLiteral("configura"), QStringLiteral("TempoON"), 100);
    AcionarGaveta(true);
    EXPECT_EQ(Enviado(), QByteArray("\x1bp\x01\x32\x64", 5));
}

TEST_F(GavetaTest, AnUnreachablePortIsReportedAndTheCallerGoesOn)
{
    IniSaveString(QStringLiteral("gaveta.ini"), QStringLiteral("configura"), QStringLiteral("Porta"),
                  tmp.filePath(QStringLiteral("sem/pasta/impressora.bin")));
    EXPECT_NO_THROW(AcionarGaveta(true));
    TOvGaveta gaveta;
    gaveta.LoadConfig();
    EXPECT_THROW(gaveta.Impressora.AbrirGaveta(gaveta.NumeroGaveta), platform::Exception);
}

} // namespace
