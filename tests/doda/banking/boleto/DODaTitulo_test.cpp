// The slip and its payee: setters that normalise, due-date / protest pairs, Pix data.
#include "doda/banking/pix/DODaPIXBRCode.h"
#include "doda/banking/boleto/DODaBancoClass.h"
#include "doda/banking/boleto/DODaBoleto.h"

#include "platform/base/FormatSettings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include "support/message_of.h"

using namespace doda;

namespace {

QDate Dia(int y, int m, int d)
{
    return QDate(y, m, d);
}

// Bare component with a given maximum nosso-número length and carteira width.
struct BoletoFixture : ::testing::Test {
    TDODaBoleto boleto;
    TDODaTitulo& titulo = boleto.AdicionarTitulo();
    void Tamanhos(int nossoNumero, int carteira = 0)
    {
        boleto.Banco().SetTamanhoMaximoNossoNum(nossoNumero);
        boleto.Banco().BancoClass().TamanhoCarteira = carteira;
    }
};

} // namespace

using DODaTitulo = BoletoFixture;

TEST_F(DODaTitulo, DefaultsOfANewSlip)
{
    EXPECT_EQ(titulo.EspecieDoc, QStringLiteral("DM"));
    EXPECT_EQ(titulo.Aceite, TDODaAceiteTitulo::atNao);
    EXPECT_EQ(titulo.Parcela, 1);
    EXPECT_EQ(titulo.CodigoNegativacao, TDODaCodigoNegativacao::cnNaoProtestar);
    EXPECT_EQ(titulo.CodigoMoraJuros, TDODaCodigoJuros::cjIsento);
    EXPECT_EQ(titulo.OcorrenciaOriginal().Tipo, TDODaTipoOcorrencia::toRemessaRegistrar);
    EXPECT_EQ(titulo.LocalPagamento, QStringLiteral("Pagar preferencialmente nas agencias do Não definido"));
    EXPECT_FALSE(titulo.EmissaoBanco);
    EXPECT_TRUE(titulo.DataProcessamento.isValid());

    boleto.Cedente().ResponEmissao = TDODaResponEmissao::tbBancoEmite;
    boleto.Cedente().CaracTitulo = TDODaCaracTitulo::tcVendor;
    TDODaTitulo& outro = boleto.AdicionarTitulo();
    EXPECT_TRUE(outro.EmissaoBanco);
    EXPECT_EQ(outro.CaracTitulo, TDODaCaracTitulo::tcVendor);
    EXPECT_EQ(boleto.ListadeBoletosCount(), 2);
    EXPECT_EQ(&boleto.ListadeBoletos(1), &outro);
}

TEST_F(DODaTitulo, NossoNumeroKeepsDigitsAndChecksTheBankMaximum)
{
    Tamanhos(8);
    titulo.SetNossoNumero(QStringLiteral("12-3"));
    EXPECT_EQ(titulo.NossoNumero(), QStringLiteral("00000123"));

    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { titulo.SetNossoNumero(QStringLiteral("123456789")); }),
              QStringLiteral("Tamanho Máximo do Nosso Número é: 8"));
    EXPECT_EQ(titulo.NossoNumero(), QStringLiteral("00000123"));

    Tamanhos(0);
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { titulo.SetNossoNumero(QStringLiteral("1")); }),
              QStringLiteral("Tamanho Máximo do Nosso Número é: 0"));
}

TEST_F(DODaTitulo, ZeroNossoNumeroTakesTheWebServiceNumber)
{
    Tamanhos(5);
    titulo.SetNossoNumero(QStringLiteral("0"));
    EXPECT_EQ(titulo.NossoNumero(), QStringLiteral("00000"));
    titulo.RetornoWeb().DadosRet.TituloRet.NossoNumero = QStringLiteral("98765");
    EXPECT_EQ(titulo.NossoNumero(), QStringLiteral("98765"));
    titulo.RetornoWeb().DadosRet.TituloRet.NossoNumero.clear();
    EXPECT_EQ(titulo.NossoNumero(), QStringLiteral("98765"));  // it was stored
}

TEST_F(DODaTitulo, CarteiraAgencyAndAccountArePaddedWhenNumeric)
{
    Tamanhos(10, 2);
    const struct {
        const char* entrada;
        const char* guardado;
    } carteiras[] = {{"9", "09"}, {"RG", "RG"}, {"0", "0"}};
    for (const auto& c : carteiras) {
        titulo.SetCarteira(QLatin1String(c.entrada));
        EXPECT_EQ(titulo.Carteira(), QLatin1String(c.guardado)) << c.entrada;
    }
    // Wider than the bank's field: refused, never cut to its first digits.
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { titulo.SetCarteira(QStringLiteral("123")); }),
              QStringLiteral("O valor 123 não cabe no campo \"Carteira\" (2 dígitos)"));
    EXPECT_EQ(titulo.Carteira(), QStringLiteral("0"));
    boleto.Banco().BancoClass().TamanhoCarteira = 0;
    titulo.SetCarteira(QStringLiteral("007"));
    EXPECT_EQ(titulo.Carteira(), QStringLiteral("7"));

    boleto.Cedente().SetAgencia(QStringLiteral("123"));
    EXPECT_EQ(boleto.Cedente().Agencia(), QStringLiteral("0123"));
    boleto.Cedente().SetConta(QStringLiteral("12A"));
    EXPECT_EQ(boleto.Cedente().Conta(), QStringLiteral("12A"));
    boleto.Cedente().SetConta(QStringLiteral("4567"));
    EXPECT_EQ(boleto.Cedente().Conta(), QStringLiteral("0000004567"));
}

TEST_F(DODaTitulo, CodigoMoraMustBeAmongTheBankCodes)
{
    boleto.Banco().BancoClass().CodigosMoraAceitos = QStringLiteral("123");
    titulo.SetCodigoMora(QStringLiteral("1"));
    titulo.SetCodigoMora(QStringLiteral("12"));
    EXPECT_EQ(titulo.CodigoMora(), QStringLiteral("12"));
    const QString erro = QStringLiteral("Código de Mora/Juros informado não é permitido para este banco!");
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { titulo.SetCodigoMora(QStringLiteral("4")); }), erro);
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { titulo.SetCodigoMora(QString()); }), erro);
    EXPECT_EQ(titulo.CodigoMora(), QStringLiteral("12"));
}

TEST_F(DODaTitulo, ProtestDateAndDaysFollowTheDueDate)
{
    const QDate sexta = Dia(2025, 3, 7);
    titulo.SetVencimento(sexta);
    titulo.SetTipoDiasProtesto(TDODaTipoDias::diUteis);
    titulo.SetDiasDeProtesto(1);
    EXPECT_EQ(titulo.DataProtesto(), Dia(2025, 3, 10));  // Monday
    titulo.SetDiasDeProtesto(3);
    EXPECT_EQ(titulo.DataProtesto(), Dia(2025, 3, 12));  // Wednesday

    // Switching the day kind with a day count clears the date and recomputes it.
    titulo.SetTipoDiasProtesto(TDODaTipoDias::diCorridos);
    EXPECT_EQ(titulo.DataProtesto(), sexta.addDays(3));

    // Date set: a new due date recomputes the days and keeps the date.
    titulo.SetDataProtesto(Dia(2025, 3, 31));
    titulo.SetVencimento(Dia(2025, 3, 21));
    EXPECT_EQ(titulo.DiasDeProtesto(), 10);
    EXPECT_EQ(titulo.DataProtesto(), Dia(2025, 3, 31));

    // Setting the count it already has changes nothing, even with the date cleared.
    titulo.SetDataProtesto(QDate());
    titulo.SetDiasDeProtesto(10);
    EXPECT_FALSE(titulo.DataProtesto().isValid());

    // Only the day count set (no due date yet): the due date places the protest date.
    TDODaTitulo& outro = boleto.AdicionarTitulo();
    outro.SetDiasDeProtesto(5);
    EXPECT_FALSE(outro.DataProtesto().isValid());
    outro.SetVencimento(sexta);
    EXPECT_EQ(outro.DataProtesto(), sexta.addDays(5));

    // Negative listing follows the due date only.
    titulo.DiasDeNegativacao = 5;
    titulo.SetVencimento(Dia(2025, 4, 1));
    EXPECT_EQ(titulo.DataNegativacao, Dia(2025, 4, 6));
}

TEST_F(DODaTitulo, PayeeDocumentIsCheckedAndFormatted)
{
    TDODaCedente& cedente = boleto.Cedente();
    cedente.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(cedente.CNPJCPF(), QStringLiteral("11.222.333/0001-81"));
    cedente.SetCNPJCPF(QStringLiteral("52998224725"));  // 11 digits with pJuridica: a CPF
    EXPECT_EQ(cedente.CNPJCPF(), QStringLiteral("529.982.247-25"));
    EXPECT_THROW(cedente.SetCNPJCPF(QStringLiteral("11222333000182")), EDODaBoleto);
    EXPECT_EQ(cedente.CNPJCPF(), QStringLiteral("529.982.247-25"));
    cedente.SetCNPJCPF(QStringLiteral("12ABC34501DE35"));  // alphanumeric CNPJ
    EXPECT_EQ(cedente.CNPJCPF(), QStringLiteral("12.ABC.345/01DE-35"));
    cedente.SetCNPJCPF(QStringLiteral("--"));
    EXPECT_TRUE(cedente.CNPJCPF().isEmpty());
}

namespace {

struct FakePix : IDODaPIXQRCodeDinamico {
    static inline QStringList calls;
    void SetIgnorarErros(bool v) override { calls << (v ? QStringLiteral("ignorar=true") : QStringLiteral("ignorar=false")); }
    void SetMerchantName(const QString& v) override { calls << QStringLiteral("nome=") + v; }
    void SetMerchantCity(const QString& v) override { calls << QStringLiteral("cidade=") + v; }
    void SetPostalCode(const QString& v) override { calls << QStringLiteral("cep=") + v; }
    void SetURL(const QString& v) override { calls << QStringLiteral("url=") + v; }
    QString QRCode() override { return QStringLiteral("000201PAYLOAD"); }
};

} // namespace

TEST_F(DODaTitulo, DynamicPixQrCode)
{
    int criados = 0;
    SetPIXQRCodeDinamicoFactory([&] {
        ++criados;
        return std::make_unique<FakePix>();
    });
    FakePix::calls.clear();
    boleto.Cedente().Nome = QStringLiteral("Loja");
    boleto.Cedente().Cidade = QStringLiteral("Recife");
    boleto.Cedente().CEP = QStringLiteral(" 1234567 ");
    TDODaBoletoPIXQRCode& qr = titulo.QrCode();
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { qr.GerarQRCodeDinamico(QStringLiteral("pix.example/x"), QString(), titulo); }),
              QStringLiteral("URL e TXID é obrigatório!"));
    EXPECT_EQ(criados, 0);

    qr.GerarQRCodeDinamico(QStringLiteral("pix.example/x"), QStringLiteral("TX1"), titulo);
    EXPECT_EQ(FakePix::calls, (QStringList{QStringLiteral("ignorar=true"), QStringLiteral("nome=Loja"),
                                           QStringLiteral("cidade=Recife"), QStringLiteral("cep=01234567"),
                                           QStringLiteral("url=pix.example/x")}));
    EXPECT_EQ(qr.emv, QStringLiteral("000201PAYLOAD"));
    EXPECT_EQ(qr.txId, QStringLiteral("TX1"));
    SetPIXQRCodeDinamicoFactory({});
}

TEST_F(DODaTitulo, DynamicPixQrCodeFromThePixLibrary)
{
    boleto.Cedente().Nome = QStringLiteral("Padaria São João");
    boleto.Cedente().Cidade = QStringLiteral("Brasília");
    boleto.Cedente().CEP = QStringLiteral("70000-000");
    TDODaBoletoPIXQRCode& qr = titulo.QrCode();
    qr.GerarQRCodeDinamico(QStringLiteral("https://pix.example.com/qr/v2/cob/9d36b84f"), QStringLiteral("TX1"), titulo);

    TDODaPIXQRCodeDinamico lido;
    lido.IgnoreErrors = true;
    lido.SetEMVText(qr.emv);
    EXPECT_TRUE(qr.emv.startsWith(QStringLiteral("000201")));
    EXPECT_EQ(lido.URL(), QStringLiteral("pix.example.com/qr/v2/cob/9d36b84f"));
    EXPECT_EQ(lido.MerchantName(), QStringLiteral("Padaria Sao Joao"));
    EXPECT_EQ(lido.MerchantCity(), QStringLiteral("Brasilia"));
    EXPECT_EQ(lido.CRC(), qr.emv.right(4));
}

TEST_F(DODaTitulo, QrCodeIsFilledFromTheWebServiceResultWhenEmpty)
{
    TDODaBoletoTituloRet& ret = titulo.RetornoWeb().DadosRet.TituloRet;
    ret.emv = QStringLiteral("EMV");
    ret.url = QStringLiteral("URL");
    ret.txId = QStringLiteral("TX");
    EXPECT_EQ(titulo.QrCode().emv, QStringLiteral("EMV"));
    EXPECT_EQ(titulo.QrCode().txId, QStringLiteral("TX"));
    ret.emv = QStringLiteral("OUTRO");
    EXPECT_EQ(titulo.QrCode().emv, QStringLiteral("EMV"));
}

TEST_F(DODaTitulo, LogoIsFoundOnlyWhenTheFileExists)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("logo.png"));
    titulo.ArquivoLogoEmp = arquivo;
    QString caminho;
    EXPECT_FALSE(titulo.CarregaLogoEmp(caminho));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(titulo.CarregaLogoEmp(caminho));
    EXPECT_EQ(caminho, arquivo);
}
