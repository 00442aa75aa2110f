// Bank files against the expected files of tests/fixtures/banking: one folder per kind of bank,
// named by its identifier, holding titulos.ini (payee, slips, clock) and the files the bank writes.
// A new bank adds a folder, not a test.
#include "doda/banking/boleto/DODaBoleto.h"
#include "doda/banking/boleto/DODaBoletoTipos.h"
#include "support/golden.h"
#include "support/scoped_state.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace doda;
using testsupport::ExpectGolden;

namespace {

QString Folder(const std::string& kind)
{
    return testsupport::FixtureRoot(QStringLiteral("banking")) + QLatin1Char('/') + QString::fromStdString(kind);
}

// Fills the component from the folder's titulos.ini; an unknown key fails, so a typo in the data
// cannot pass unnoticed.
void Load(const QString& ini, TDODaBoleto& boleto)
{
    QSettings s(ini, QSettings::IniFormat);
    ASSERT_EQ(s.status(), QSettings::NoError) << ini.toStdString();
    for (const QString& group : s.childGroups()) {
        s.beginGroup(group);
        const QStringList keys = s.childKeys();
        if (group == QLatin1String("Cedente")) {
            TDODaCedente& c = boleto.Cedente();
            for (const QString& k : keys) {
                const QString v = s.value(k).toString();
                if (k == QLatin1String("Nome")) c.Nome = v;
                else if (k == QLatin1String("Agencia")) c.SetAgencia(v);
                else if (k == QLatin1String("AgenciaDigito")) c.AgenciaDigito = v;
                else if (k == QLatin1String("Conta")) c.SetConta(v);
                else if (k == QLatin1String("ContaDigito")) c.ContaDigito = v;
                else if (k == QLatin1String("CodigoCedente")) c.CodigoCedente = v;
                else ADD_FAILURE() << "unknown key " << group.toStdString() << "/" << k.toStdString();
            }
        } else if (group.startsWith(QLatin1String("Titulo"))) {
            TDODaTitulo& t = boleto.AdicionarTitulo();
            for (const QString& k : keys) {
                const QString v = s.value(k).toString();
                if (k == QLatin1String("SeuNumero")) t.SeuNumero = v;
                else if (k == QLatin1String("NumeroDocumento")) t.NumeroDocumento = v;
                else if (k == QLatin1String("Vencimento"))
                    t.SetVencimento(QDate::fromString(v, Qt::ISODate));
                else if (k == QLatin1String("ValorDocumento"))
                    t.SetValorDocumento(platform::Currency::FromString(v, u'.'));
                else ADD_FAILURE() << "unknown key " << group.toStdString() << "/" << k.toStdString();
            }
        } else if (group != QLatin1String("Arquivo")) {
            ADD_FAILURE() << "unknown group " << group.toStdString();
        }
        s.endGroup();
    }
    const QDateTime clock = QDateTime::fromString(s.value(QStringLiteral("Arquivo/Relogio")).toString(), Qt::ISODate);
    ASSERT_TRUE(clock.isValid()) << "Arquivo/Relogio";
    boleto.Relogio = [clock] { return clock; };
}

QByteArray Remittance(TDODaBoleto& boleto, TDODaLayoutRemessa layout, int number)
{
    boleto.LayoutRemessa = layout;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    boleto.GerarRemessaStream(number, buffer);
    return buffer.data();
}

class BankFiles : public ::testing::TestWithParam<std::string> {};

} // namespace

TEST_P(BankFiles, WritesTheExpectedFiles)
{
    const QString folder = Folder(GetParam());
    TDODaTipoCobranca kind{};
    ASSERT_TRUE(StrToTipoCobranca(QString::fromStdString(GetParam()), kind))
        << "the folder is not named by a kind of bank: " << GetParam();
    TDODaBoleto boleto;
    boleto.Banco().SetTipoCobranca(kind);
    ASSERT_NO_FATAL_FAILURE(Load(folder + QStringLiteral("/titulos.ini"), boleto));

    const QSettings ini(folder + QStringLiteral("/titulos.ini"), QSettings::IniFormat);
    const int number = ini.value(QStringLiteral("Arquivo/NumeroRemessa"), 1).toInt();
    const QStringList expected = ini.value(QStringLiteral("Arquivo/Esperados")).toStringList();
    ASSERT_FALSE(expected.isEmpty()) << "Arquivo/Esperados lists no file";
    for (const QString& file : expected) {
        const QString path = folder + QLatin1Char('/') + file;
        if (file == QLatin1String("remessa400.rem"))
            ExpectGolden(path, Remittance(boleto, TDODaLayoutRemessa::c400, number));
        else if (file == QLatin1String("remessa240.rem"))
            ExpectGolden(path, Remittance(boleto, TDODaLayoutRemessa::c240, number));
        else
            ADD_FAILURE() << file.toStdString() << ": no runner for this kind of file yet";
    }
}

INSTANTIATE_TEST_SUITE_P(, BankFiles, ::testing::ValuesIn(testsupport::FixtureFolders(QStringLiteral("banking"))),
                         [](const auto& info) { return info.param; });

// The comparison itself: a changed byte is reported by file, line and column; a missing expected
// file fails; equal bytes pass.
TEST(BankFilesGolden, ReportsTheFirstDifferenceAndAMissingFile)
{
    const testsupport::EnvGuard compare("ORDAVO_UPDATE_GOLDEN"); // never rewrite files here
    const QString file = Folder("cobNenhum") + QStringLiteral("/remessa400.rem");
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
    const QByteArray golden = in.readAll();
    // The bare layout's header and trailer, as the remittance tests pin them field by field.
    ASSERT_EQ(golden.size(), 804);
    ASSERT_TRUE(golden.startsWith("01REMESSA01COBRANCA       "));
    ASSERT_EQ(golden.at(46), 'P');

    ExpectGolden(file, golden);
    QByteArray changed = golden;
    changed[46] = '?';
    EXPECT_NONFATAL_FAILURE(ExpectGolden(file, changed),
                            "cobNenhum/remessa400.rem: line 1, column 47: expected \"P\", got \"?\"");
    changed = golden;
    changed[402 + 3] = '\xE3';
    EXPECT_NONFATAL_FAILURE(ExpectGolden(file, changed), "line 2, column 4: expected \" \", got \"\\xE3\"");
    EXPECT_NONFATAL_FAILURE(ExpectGolden(file, golden.left(803)), "line 2, column 402: expected \"\\n\", got end of file");
    EXPECT_NONFATAL_FAILURE(ExpectGolden(file, golden + "x"), "line 3, column 1: expected end of file, got \"x\"");
    EXPECT_NONFATAL_FAILURE(ExpectGolden(file + QStringLiteral(".none"), golden), "expected file missing");
}
