// Itaú, Sicredi, Banestes and Banrisul together: the constants each collection kind builds its
// layout with, and seeded random slips whose barcodes and typeable lines must check.
#include "doda/banking/boleto/DODaBancoClass.h"
#include "doda/banking/boleto/DODaBoleto.h"

#include "support/golden.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace doda;

namespace {

// The general check digit of a barcode: modulo 11 of the other 43 digits, weights 2 to 9 from the
// right; 0, 10 and 11 become 1.
int DigitoGeral(const QString& semDigito)
{
    int soma = 0, peso = 2;
    for (qsizetype i = semDigito.size() - 1; i >= 0; --i) {
        soma += (semDigito.at(i).unicode() - u'0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int d = 11 - soma % 11;
    return d == 0 || d > 9 ? 1 : d;
}

// Modulo 10 of a typeable-line field: weights 2, 1 from the right, a product's digits added.
int DigitoCampo(const QString& campo)
{
    int soma = 0, peso = 2;
    for (qsizetype i = campo.size() - 1; i >= 0; --i) {
        const int p = (campo.at(i).unicode() - u'0') * peso;
        soma += p / 10 + p % 10;
        peso = peso == 2 ? 1 : 2;
    }
    return (10 - soma % 10) % 10;
}

struct TBanco {
    TDODaTipoCobranca tipo;
    int numero;
    QStringList carteiras;
};

} // namespace

TEST(BancosItauSicrediBanestesBanrisul, ConstantsOfEachCollectionKind)
{
    const struct {
        TDODaTipoCobranca tipo;
        int numero, digito;
        const char* nome;
        int agencia, conta, carteira, maximo;
    } casos[] = {
        {TDODaTipoCobranca::cobItau, 341, 7, "BANCO ITAU SA", 4, 5, 3, 8},
        {TDODaTipoCobranca::cobSicred, 748, 10, "Sicredi", 4, 5, 1, 5},
        {TDODaTipoCobranca::cobBanestes, 21, 3, "Banestes", 3, 11, 2, 8},
        {TDODaTipoCobranca::cobBanrisul, 41, 8, "Banrisul", 4, 12, 1, 8},
    };
    for (const auto& c : casos) {
        TDODaBoleto boleto;
        boleto.Banco().SetTipoCobranca(c.tipo);
        const TDODaBancoClass& b = boleto.Banco().BancoClass();
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(b.Numero, c.numero);
        EXPECT_EQ(b.Digito, c.digito);
        EXPECT_EQ(b.Nome, QString::fromUtf8(c.nome));
        EXPECT_EQ(b.TamanhoAgencia, c.agencia);
        EXPECT_EQ(b.TamanhoConta, c.conta);
        EXPECT_EQ(b.TamanhoCarteira, c.carteira);
        EXPECT_EQ(b.TamanhoMaximoNossoNum, c.maximo);
    }
}

TEST(BancosItauSicrediBanestesBanrisul, RandomSlipsGiveBarcodesAndTypeableLinesThatCheck)
{
    const TBanco bancos[] = {
        {TDODaTipoCobranca::cobItau, 341, {QStringLiteral("109"), QStringLiteral("112"), QStringLiteral("175"),
                                           QStringLiteral("104"), QStringLiteral("157")}},
        {TDODaTipoCobranca::cobSicred, 748, {QStringLiteral("1"), QStringLiteral("3")}},
        {TDODaTipoCobranca::cobBanestes, 21, {QStringLiteral("11"), QStringLiteral("01"), QStringLiteral("13")}},
        {TDODaTipoCobranca::cobBanrisul, 41, {QStringLiteral("1")}},
    };
    QRandomGenerator aleatorio(20250222);
    const QDate reinicio(2025, 2, 22);
    for (const TBanco& banco : bancos) {
        TDODaBoleto boleto;
        boleto.Banco().SetTipoCobranca(banco.tipo);
        TDODaCedente& c = boleto.Cedente();
        c.SetAgencia(QStringLiteral("0123"));
        c.AgenciaDigito = QStringLiteral("45");
        c.SetConta(QStringLiteral("12345"));
        c.ContaDigito = QStringLiteral("6");
        c.CodigoCedente = QStringLiteral("98765");
        c.Modalidade = QStringLiteral("1");
        const int maximo = boleto.Banco().TamanhoMaximoNossoNum();
        for (int n = 0; n < 300; ++n) {
            TDODaTitulo& t = boleto.AdicionarTitulo();
            t.SetCarteira(banco.carteiras.at(n % banco.carteiras.size()));
            qint64 limite = 1;
            for (int i = 0; i < maximo; ++i)
                limite *= 10;
            t.SetNossoNumero(QString::number(aleatorio.bounded(qint64(1), limite)));
            t.DataDocumento = QDate(2024, 1, 1).addDays(aleatorio.bounded(900));
            // Due dates on both sides of the factor's restart, and slips without one.
            t.SetVencimento(n % 10 == 0 ? QDate() : reinicio.addDays(aleatorio.bounded(-4000, 4000)));
            t.SetValorDocumento(platform::Currency::FromRaw(aleatorio.bounded(qint64(0), qint64(9999999999)) * 100));
            const QString codigo = boleto.Banco().BancoClass().CodigoBarras44(t);
            const std::string ctx = QStringLiteral("%1 %2 %3 %4")
                                        .arg(banco.numero)
                                        .arg(t.Carteira(), t.NossoNumero(), t.Vencimento().toString(Qt::ISODate))
                                        .toStdString();
            ASSERT_TRUE(QRegularExpression(QStringLiteral("^\\d{44}$")).match(codigo).hasMatch()) << ctx << codigo.toStdString();
            EXPECT_EQ(codigo.left(4), QStringLiteral("%1").arg(banco.numero, 3, 10, QChar(u'0')) + u'9') << ctx;
            EXPECT_EQ(codigo.mid(4, 1).toInt(), DigitoGeral(codigo.left(4) + codigo.mid(5))) << ctx;
            EXPECT_EQ(codigo.mid(9, 10).toLongLong(), t.ValorDocumento().raw() / 100) << ctx;

            const QString linha = boleto.Banco().BancoClass().LinhaDigitavel(codigo, &t);
            QString digitos = linha;
            digitos.remove(QRegularExpression(QStringLiteral("[^0-9]")));
            ASSERT_EQ(digitos.size(), 47) << ctx << linha.toStdString();
            EXPECT_EQ(digitos.mid(9, 1).toInt(), DigitoCampo(digitos.left(9))) << ctx;
            EXPECT_EQ(digitos.mid(20, 1).toInt(), DigitoCampo(digitos.mid(10, 10))) << ctx;
            EXPECT_EQ(digitos.mid(31, 1).toInt(), DigitoCampo(digitos.mid(21, 10))) << ctx;
            const QString deVolta = digitos.left(4) + digitos.mid(32, 15) + digitos.mid(4, 5) + digitos.mid(10, 10)
                                    + digitos.mid(21, 10);
            EXPECT_EQ(deVolta, codigo) << ctx;
        }
    }
}

// Hostile return files: random printable lines under a header of the right bank and a trailer.
// Each reader either reads them or refuses them with an error; nothing else may happen.
TEST(BancosItauSicrediBanestesBanrisul, RandomReturnLinesAreReadOrRefused)
{
    const struct {
        TDODaTipoCobranca tipo;
        const char* banco;
    } bancos[] = {{TDODaTipoCobranca::cobItau, "341"},
                  {TDODaTipoCobranca::cobSicred, "748"},
                  {TDODaTipoCobranca::cobBanestes, "021"},
                  {TDODaTipoCobranca::cobBanrisul, "041"}};
    QRandomGenerator aleatorio(400240);
    auto linha = [&aleatorio](int largura, QChar primeiro) {
        QString l(largura, u' ');
        for (QChar& c : l)
            c = QChar(aleatorio.bounded(32, 127));
        l[0] = primeiro;
        return l;
    };
    for (const auto& banco : bancos) {
        for (int largura : {400, 240}) {
            for (int n = 0; n < 20; ++n) {
                TDODaBoleto boleto;
                boleto.Banco().SetTipoCobranca(banco.tipo);
                boleto.LeCedenteRetorno = true;
                boleto.LayoutRemessa = largura == 240 ? TDODaLayoutRemessa::c240 : TDODaLayoutRemessa::c400;
                QString header = linha(largura, u'0');
                if (largura == 400)
                    header.replace(76, 3, QLatin1String(banco.banco));
                else
                    header.replace(0, 3, QLatin1String(banco.banco));
                QStringList linhas{header};
                for (int i = 0; i < 8; ++i)
                    linhas << linha(largura, QLatin1Char("13T8"[i % 4]));
                QString trailer = linha(largura, u'9');
                trailer[7] = u'9';
                linhas << trailer;
                try {
                    if (largura == 400)
                        boleto.Banco().BancoClass().LerArquivoRetornoCNAB400(linhas);
                    else
                        boleto.Banco().BancoClass().LerArquivoRetornoCNAB240(linhas);
                } catch (const std::exception&) {
                }
                EXPECT_LE(boleto.ListadeBoletosCount(), 8);
            }
        }
    }
}

namespace {

QString Data(const QDate& d)
{
    return d.isValid() ? d.toString(Qt::ISODate) : QStringLiteral("-");
}

// The slips a return file gave, one field a line, for the expected files next to the returns.
QByteArray Slips(TDODaBoleto& boleto)
{
    QStringList out;
    out << QStringLiteral("NumeroArquivo=%1 DataArquivo=%2 DataCreditoLanc=%3")
               .arg(boleto.NumeroArquivo)
               .arg(Data(boleto.DataArquivo), Data(boleto.DataCreditoLanc));
    for (int i = 0; i < boleto.ListadeBoletosCount(); ++i) {
        TDODaTitulo& t = boleto.ListadeBoletos(i);
        out << QStringLiteral("[%1] %2 \"%3\"")
                   .arg(i + 1)
                   .arg(TipoOcorrenciaToStr(t.OcorrenciaOriginal().Tipo), t.OcorrenciaOriginal().Descricao());
        out << QStringLiteral("NossoNumero=%1 Carteira=%2 SeuNumero=\"%3\" NumeroDocumento=\"%4\" EspecieDoc=%5")
                   .arg(t.NossoNumero(), t.Carteira(), t.SeuNumero, t.NumeroDocumento, t.EspecieDoc);
        out << QStringLiteral("Vencimento=%1 DataOcorrencia=%2 DataCredito=%3 DataBaixa=%4")
                   .arg(Data(t.Vencimento()), Data(t.DataOcorrencia), Data(t.DataCredito), Data(t.DataBaixa));
        out << QStringLiteral("ValorDocumento=%1 ValorPago=%2 ValorRecebido=%3 ValorDespesaCobranca=%4 ValorMoraJuros=%5")
                   .arg(t.ValorDocumento().toDouble(), 0, 'f', 2)
                   .arg(t.ValorPago.toDouble(), 0, 'f', 2)
                   .arg(t.ValorRecebido.toDouble(), 0, 'f', 2)
                   .arg(t.ValorDespesaCobranca.toDouble(), 0, 'f', 2)
                   .arg(t.ValorMoraJuros, 0, 'f', 2);
        for (int m = 0; m < t.MotivoRejeicaoComando.size(); ++m)
            out << QStringLiteral("Motivo \"%1\" \"%2\"")
                       .arg(t.MotivoRejeicaoComando.at(m),
                            m < t.DescricaoMotivoRejeicaoComando.size() ? t.DescricaoMotivoRejeicaoComando.at(m) : QString());
        if (!t.CodigoPagamentoRetorno.isEmpty())
            out << QStringLiteral("Pagamento %1 \"%2\"").arg(t.CodigoPagamentoRetorno, t.DescricaoPagamentoRetorno);
        if (!t.QrCode().emv.isEmpty())
            out << QStringLiteral("Pix %1").arg(t.QrCode().emv);
    }
    return out.join(QStringLiteral("\n")).toUtf8() + "\n";
}

} // namespace

// The hand-made return files of the bank-file fixtures, read through the component, against the
// slips expected from them.
TEST(BancosItauSicrediBanestesBanrisul, ReturnFilesGiveTheExpectedSlips)
{
    const struct {
        const char* pasta;
        TDODaTipoCobranca tipo;
        const char* arquivo;
    } casos[] = {{"cobItau", TDODaTipoCobranca::cobItau, "retorno400"},
                 {"cobSicred", TDODaTipoCobranca::cobSicred, "retorno240"},
                 {"cobBanestes", TDODaTipoCobranca::cobBanestes, "retorno400"},
                 {"cobBanrisul", TDODaTipoCobranca::cobBanrisul, "retorno400"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pasta);
        const QString base = testsupport::FixtureRoot(QStringLiteral("banking")) + QLatin1Char('/')
                             + QLatin1String(c.pasta) + QLatin1Char('/') + QLatin1String(c.arquivo);
        QFile arquivo(base + QStringLiteral(".ret"));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << base.toStdString();
        QBuffer buffer;
        buffer.setData(arquivo.readAll());
        buffer.open(QIODevice::ReadOnly);
        TDODaBoleto boleto;
        boleto.Banco().SetTipoCobranca(c.tipo);
        boleto.LeCedenteRetorno = true;
        boleto.LerRetorno(&buffer);
        testsupport::ExpectGolden(base + QStringLiteral(".esperado"), Slips(boleto));
    }
}
