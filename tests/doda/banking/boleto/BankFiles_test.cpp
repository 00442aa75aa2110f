// Bank files against the expected files of tests/fixtures/banking: one folder per kind of bank,
// named by its identifier, holding titulos.ini (payee, slips, clock) and the files the bank writes.
// A new bank adds a folder, not a test.
#include "doda/banking/boleto/DODaBancoClass.h"
#include "doda/banking/boleto/DODaBoleto.h"
#include "doda/banking/boleto/DODaBoletoTipos.h"
#include "doda/banking/boleto/DODaBoletoUtil.h"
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

// Enumerations of the data files are written by their names.
template <typename E, std::size_t N>
bool Enum(const QString& text, const char* const (&names)[N], E& value)
{
    for (std::size_t i = 0; i < N; ++i)
        if (text == QLatin1String(names[i])) {
            value = static_cast<E>(i);
            return true;
        }
    return false;
}

const char* const kPessoas[] = {"pFisica", "pJuridica", "pOutras", "pNenhum"};
const char* const kRespon[] = {"tbCliEmite", "tbBancoEmite", "tbBancoReemite", "tbBancoNaoReemite", "tbBancoPreEmite"};
const char* const kCarac[] = {"tcSimples", "tcVinculada", "tcCaucionada", "tcDescontada", "tcVendor", "tcDireta",
                              "tcSimplesRapComReg", "tcCaucionadaRapComReg", "tcDiretaEspecial"};
const char* const kJuros[] = {"cjValorDia", "cjTaxaMensal", "cjIsento", "cjValorMensal", "cjTaxaDiaria"};
const char* const kDesconto[] = {"tdNaoInformado",      "tdValorFixoAteData",     "tdPercentualAteData",
                                 "tdValorDiaCorrido",   "tdValorDiaUtil",         "tdPercentualDiaCorrido",
                                 "tdPercentualDiaUtil"};
const char* const kNegativacao[] = {"cnNenhum",      "cnProtestarCorridos", "cnProtestarUteis",
                                    "cnNaoProtestar", "cnCodigo7",           "cnCodigo8"};

QDate Dia(const QString& v)
{
    return QDate::fromString(v, Qt::ISODate);
}

platform::Currency Dinheiro(const QString& v)
{
    return platform::Currency::FromString(v, u'.');
}

void Cedente(TDODaCedente& c, const QString& k, const QString& v)
{
    bool ok = true;
    if (k == QLatin1String("Nome")) c.Nome = v;
    else if (k == QLatin1String("Agencia")) c.SetAgencia(v);
    else if (k == QLatin1String("AgenciaDigito")) c.AgenciaDigito = v;
    else if (k == QLatin1String("Conta")) c.SetConta(v);
    else if (k == QLatin1String("ContaDigito")) c.ContaDigito = v;
    else if (k == QLatin1String("CodigoCedente")) c.CodigoCedente = v;
    else if (k == QLatin1String("CNPJCPF")) c.SetCNPJCPF(v);
    else if (k == QLatin1String("TipoInscricao")) c.TipoInscricao = v == QLatin1String("pFisica") ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;
    else if (k == QLatin1String("Convenio")) c.Convenio = v;
    else if (k == QLatin1String("Modalidade")) c.Modalidade = v;
    else if (k == QLatin1String("Operacao")) c.Operacao = v;
    else if (k == QLatin1String("CodigoTransmissao")) c.CodigoTransmissao = v;
    else if (k == QLatin1String("Cidade")) c.Cidade = v;
    else if (k == QLatin1String("CEP")) c.CEP = v;
    else if (k == QLatin1String("UF")) c.UF = v;
    else if (k == QLatin1String("ResponEmissao")) ok = Enum(v, kRespon, c.ResponEmissao);
    else if (k == QLatin1String("CaracTitulo")) ok = Enum(v, kCarac, c.CaracTitulo);
    else if (k == QLatin1String("ChavePIX")) {
        c.PIX().Chave = v;
        c.PIX().TipoChavePIX = TDODaPIXTipoChave::tchAleatoria;
    } else ok = false;
    EXPECT_TRUE(ok) << "Cedente/" << k.toStdString() << "=" << v.toStdString();
}

void Titulo(TDODaTitulo& t, const QString& k, const QString& v)
{
    bool ok = true;
    TDODaSacado& s = t.Sacado();
    TDODaSacadoAvalista& a = s.SacadoAvalista();
    if (k == QLatin1String("SeuNumero")) t.SeuNumero = v;
    else if (k == QLatin1String("NumeroDocumento")) t.NumeroDocumento = v;
    else if (k == QLatin1String("Vencimento")) t.SetVencimento(Dia(v));
    else if (k == QLatin1String("ValorDocumento")) t.SetValorDocumento(Dinheiro(v));
    else if (k == QLatin1String("Carteira")) t.SetCarteira(v);
    else if (k == QLatin1String("NossoNumero")) t.SetNossoNumero(v);
    else if (k == QLatin1String("EspecieDoc")) t.EspecieDoc = v;
    else if (k == QLatin1String("Aceite")) t.Aceite = v == QLatin1String("S") ? TDODaAceiteTitulo::atSim : TDODaAceiteTitulo::atNao;
    else if (k == QLatin1String("DataDocumento")) t.DataDocumento = Dia(v);
    else if (k == QLatin1String("Mensagem")) t.Mensagem = v.split(u'|');
    else if (k == QLatin1String("Instrucao1")) t.Instrucao1 = v;
    else if (k == QLatin1String("Instrucao2")) t.Instrucao2 = v;
    else if (k == QLatin1String("PercentualMulta")) t.PercentualMulta = v.toDouble();
    else if (k == QLatin1String("MultaValorFixo")) t.MultaValorFixo = v == QLatin1String("true");
    else if (k == QLatin1String("TipoMulta")) t.TipoMulta = v.toInt();
    else if (k == QLatin1String("DataMulta")) t.DataMulta = Dia(v);
    else if (k == QLatin1String("ValorMoraJuros")) t.ValorMoraJuros = v.toDouble();
    else if (k == QLatin1String("CodigoMoraJuros")) ok = Enum(v, kJuros, t.CodigoMoraJuros);
    else if (k == QLatin1String("DataMoraJuros")) t.DataMoraJuros = Dia(v);
    else if (k == QLatin1String("ValorDesconto")) t.ValorDesconto = Dinheiro(v);
    else if (k == QLatin1String("DataDesconto")) t.DataDesconto = Dia(v);
    else if (k == QLatin1String("TipoDesconto")) ok = Enum(v, kDesconto, t.TipoDesconto);
    else if (k == QLatin1String("TipoDesconto2")) ok = Enum(v, kDesconto, t.TipoDesconto2);
    else if (k == QLatin1String("ValorDesconto2")) t.ValorDesconto2 = Dinheiro(v);
    else if (k == QLatin1String("DataDesconto2")) t.DataDesconto2 = Dia(v);
    else if (k == QLatin1String("ValorAbatimento")) t.ValorAbatimento = Dinheiro(v);
    else if (k == QLatin1String("DataBaixa")) t.DataBaixa = Dia(v);
    else if (k == QLatin1String("DataProtesto")) t.SetDataProtesto(Dia(v));
    else if (k == QLatin1String("DiasDeProtesto")) t.SetDiasDeProtesto(v.toInt());
    else if (k == QLatin1String("CodigoNegativacao")) ok = Enum(v, kNegativacao, t.CodigoNegativacao);
    else if (k == QLatin1String("TipoEmissao")) t.TipoEmissao = v.toInt();
    else if (k == QLatin1String("ChaveNFe")) t.ListaDadosNFe().New().ChaveNFe = v;
    else if (k == QLatin1String("SacadoPessoa")) ok = Enum(v, kPessoas, s.Pessoa);
    else if (k == QLatin1String("SacadoNome")) s.NomeSacado = v;
    else if (k == QLatin1String("SacadoCNPJCPF")) s.CNPJCPF = v;
    else if (k == QLatin1String("SacadoLogradouro")) s.Logradouro = v;
    else if (k == QLatin1String("SacadoNumero")) s.Numero = v;
    else if (k == QLatin1String("SacadoComplemento")) s.Complemento = v;
    else if (k == QLatin1String("SacadoBairro")) s.Bairro = v;
    else if (k == QLatin1String("SacadoCidade")) s.Cidade = v;
    else if (k == QLatin1String("SacadoUF")) s.UF = v;
    else if (k == QLatin1String("SacadoCEP")) s.CEP = v;
    else if (k == QLatin1String("SacadoEmail")) s.Email = v;
    else if (k == QLatin1String("AvalistaPessoa")) ok = Enum(v, kPessoas, a.Pessoa);
    else if (k == QLatin1String("AvalistaNome")) a.NomeAvalista = v;
    else if (k == QLatin1String("AvalistaCNPJCPF")) a.CNPJCPF = v;
    else if (k == QLatin1String("AvalistaLogradouro")) a.Logradouro = v;
    else if (k == QLatin1String("AvalistaNumero")) a.Numero = v;
    else if (k == QLatin1String("AvalistaBairro")) a.Bairro = v;
    else if (k == QLatin1String("AvalistaCidade")) a.Cidade = v;
    else if (k == QLatin1String("AvalistaUF")) a.UF = v;
    else if (k == QLatin1String("AvalistaCEP")) a.CEP = v;
    else if (k == QLatin1String("Ocorrencia"))
        t.OcorrenciaOriginal().Tipo = t.DODaBoleto()->Banco().BancoClass().CodigoParaTipoOcorrenciaRemessa(v.toInt());
    else ok = false;
    EXPECT_TRUE(ok) << "Titulo/" << k.toStdString() << "=" << v.toStdString();
}

// Fills the component from the folder's titulos.ini; an unknown key fails, so a typo in the data
// cannot pass unnoticed. Keys are applied in name order (a slip's Carteira before its NossoNumero).
void Load(const QString& ini, TDODaBoleto& boleto)
{
    QSettings s(ini, QSettings::IniFormat);
    ASSERT_EQ(s.status(), QSettings::NoError) << ini.toStdString();
    // The clock first: a slip takes its processing date from it when it is made.
    const QDateTime clock = QDateTime::fromString(s.value(QStringLiteral("Arquivo/Relogio")).toString(), Qt::ISODate);
    ASSERT_TRUE(clock.isValid()) << "Arquivo/Relogio";
    boleto.Relogio = [clock] { return clock; };
    for (const QString& group : s.childGroups()) {
        s.beginGroup(group);
        const QStringList keys = s.childKeys();
        if (group == QLatin1String("Cedente")) {
            for (const QString& k : keys)
                Cedente(boleto.Cedente(), k, s.value(k).toString());
        } else if (group.startsWith(QLatin1String("Titulo"))) {
            TDODaTitulo& t = boleto.AdicionarTitulo();
            for (const QString& k : keys)
                Titulo(t, k, s.value(k).toString());
        } else if (group != QLatin1String("Arquivo")) {
            ADD_FAILURE() << "unknown group " << group.toStdString();
        }
        s.endGroup();
    }
    boleto.Homologacao = s.value(QStringLiteral("Arquivo/Homologacao"), false).toBool();
}

QByteArray Remittance(TDODaBoleto& boleto, TDODaLayoutRemessa layout, int number)
{
    boleto.LayoutRemessa = layout;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    boleto.GerarRemessaStream(number, buffer);
    return buffer.data();
}

QString Texto(platform::Currency v)
{
    return v.toString(u'.');
}

QString Texto(const QDate& d)
{
    return d.isValid() ? d.toString(Qt::ISODate) : QStringLiteral("-");
}

// The slips a return file gave, one block each, in a text meant to be read: what the bank said
// (occurrence and motives with their texts), the amounts and the dates.
QByteArray Slips(TDODaBoleto& boleto)
{
    QString out;
    auto linha = [&out](const char* key, const QString& value) {
        out += QLatin1String(key) + u'=' + value + u'\n';
    };
    out += QStringLiteral("NumeroArquivo=%1\nDataArquivo=%2\n").arg(boleto.NumeroArquivo).arg(Texto(boleto.DataArquivo));
    for (int i = 0; i < boleto.ListadeBoletosCount(); ++i) {
        TDODaTitulo& t = boleto.ListadeBoletos(i);
        out += QStringLiteral("\n[Titulo%1]\n").arg(i + 1);
        linha("Ocorrencia", TipoOcorrenciaToStr(t.OcorrenciaOriginal().Tipo));
        linha("Descricao", t.OcorrenciaOriginal().Descricao());
        for (int m = 0; m < t.MotivoRejeicaoComando.size(); ++m)
            linha("Motivo", QLatin1Char('"') + t.MotivoRejeicaoComando.at(m) + QStringLiteral("\" ")
                                + t.DescricaoMotivoRejeicaoComando.value(m));
        linha("NossoNumero", t.NossoNumero());
        linha("Carteira", t.Carteira());
        linha("SeuNumero", t.SeuNumero.trimmed());
        linha("NumeroDocumento", t.NumeroDocumento.trimmed());
        linha("Vencimento", Texto(t.Vencimento()));
        linha("DataOcorrencia", Texto(t.DataOcorrencia));
        linha("DataCredito", Texto(t.DataCredito));
        linha("ValorDocumento", Texto(t.ValorDocumento()));
        linha("ValorRecebido", Texto(t.ValorRecebido));
        linha("ValorPago", Texto(t.ValorPago));
        linha("ValorDesconto", Texto(t.ValorDesconto));
        linha("ValorAbatimento", Texto(t.ValorAbatimento));
        linha("ValorIOF", Texto(t.ValorIOF));
        linha("ValorMoraJuros", QString::number(t.ValorMoraJuros, 'f', 2));
        linha("ValorDespesaCobranca", Texto(t.ValorDespesaCobranca));
        linha("ValorOutrasDespesas", Texto(t.ValorOutrasDespesas));
        linha("ValorOutrosCreditos", Texto(t.ValorOutrosCreditos));
        if (!t.QrCode().url.isEmpty())
            linha("Pix", t.QrCode().url + u' ' + t.QrCode().txId);
    }
    return out.toUtf8();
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
        else if (file.endsWith(QLatin1String(".ret"))) {
            // A hand-made return file, read back into the slips of <file>.txt.
            QFile in(path);
            ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
            boleto.NomeArqRetorno = file;
            boleto.LerRetorno(&in);
            ExpectGolden(path + QStringLiteral(".txt"), Slips(boleto));
        }
        else
            ADD_FAILURE() << file.toStdString() << ": no runner for this kind of file yet";
    }
}

// Every sample return file is refused once it lost a detail record, its closing record or the
// record type of a detail: a file that reads one payment fewer, or a payment as something else,
// without a word is never accepted.
TEST_P(BankFiles, ReturnFilesThatLostARecordAreRefused)
{
    const QString folder = Folder(GetParam());
    TDODaTipoCobranca kind{};
    ASSERT_TRUE(StrToTipoCobranca(QString::fromStdString(GetParam()), kind));
    const QStringList returns = QDir(folder).entryList({QStringLiteral("*.ret")}, QDir::Files);
    if (returns.isEmpty())
        return; // this kind has no sample return file
    for (const QString& file : returns) {
        SCOPED_TRACE(file.toStdString());
        QFile in(folder + QLatin1Char('/') + file);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = in.readAll().split('\n');
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
            lines.removeLast();
        const bool cnab240 = lines.first().size() - (lines.first().endsWith('\r') ? 1 : 0) == 240;
        // The first detail record: CNAB 400 line 2; CNAB 240 the first segment (type 3).
        qsizetype detail = 1;
        while (cnab240 && detail < lines.size() && lines.at(detail).at(7) != '3')
            ++detail;
        ASSERT_LT(detail, lines.size() - 1);

        const auto read = [&](const QList<QByteArray>& changed) {
            TDODaBoleto boleto;
            boleto.Banco().SetTipoCobranca(kind);
            Load(folder + QStringLiteral("/titulos.ini"), boleto);
            boleto.NomeArqRetorno = file;
            boleto.LeCedenteRetorno = true; // the payee check is not what is tried here
            QBuffer buffer;
            buffer.setData(changed.join('\n') + '\n');
            buffer.open(QIODevice::ReadOnly);
            try {
                boleto.LerRetorno(&buffer);
            } catch (const platform::Exception& e) {
                return e.message();
            }
            return QString();
        };
        EXPECT_EQ(read(lines), QString()) << "the intact file reads";

        QList<QByteArray> withoutDetail = lines;
        withoutDetail.removeAt(detail);
        EXPECT_TRUE(read(withoutDetail).contains(QStringLiteral("conta"))) << read(withoutDetail).toStdString();

        QList<QByteArray> cut = lines;
        cut.removeLast();
        EXPECT_EQ(read(cut), file + QStringLiteral(": a última linha não é o trailer do arquivo de retorno"));

        QList<QByteArray> damaged = lines;
        damaged[detail][cnab240 ? 7 : 0] = 'X';
        const QString damagedMessage = read(damaged);
        EXPECT_TRUE(damagedMessage.contains(QStringLiteral("Linha %1: tipo de registro \"X\" inválido.").arg(detail + 1)))
            << damagedMessage.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(, BankFiles, ::testing::ValuesIn(testsupport::FixtureFolders(QStringLiteral("banking"))),
                         [](const auto& info) { return info.param; });

// A layout that upper-cases its records upper-cases accented letters too; with accent removal
// the plain capitals remain.
TEST(BankFilesText, UpperCaseCoversAccentedLetters)
{
    for (const bool semAcentos : {false, true}) {
        TDODaBoleto boleto;
        boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobCaixaEconomica);
        ASSERT_NO_FATAL_FAILURE(Load(Folder("cobCaixaEconomica") + QStringLiteral("/titulos.ini"), boleto));
        boleto.ListadeBoletos(0).Sacado().NomeSacado = QStringLiteral("José Padaria");
        boleto.RemoveAcentosArqRemessa = semAcentos;
        const QByteArray file = Remittance(boleto, TDODaLayoutRemessa::c400, 1);
        const QByteArray esperado = semAcentos ? QByteArray("JOSE PADARIA") : QByteArray("JOS\xC9 PADARIA");
        EXPECT_TRUE(file.contains(esperado)) << semAcentos;
        EXPECT_FALSE(file.contains("Jos")) << semAcentos;
    }
    EXPECT_EQ(DODaBoletoUtil::Maiusculas(QStringLiteral("ação ñ ÿ µ")), QStringLiteral("AÇÃO Ñ Ÿ µ"));
}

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
