// Uniprime (bank 099): the check digit with its "P", the barcode, the CNAB 400 remittance with its
// message record, the code and motive tables and both return readers.
#include "doda/banking/banks/DODaBancoUniprime.h"
#include "doda/banking/boleto/DODaBoleto.h"
#include "platform/base/Exceptions.h"
#include "BancoTeste.h"
#include "support/message_of.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace doda;
using doda::teste::Linha;
using doda::teste::Put;
using T = TDODaTipoOcorrencia;

namespace {

TDODaBancoUniprime& Uniprime(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobUniprime);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Loja Exemplo");
    c.SetAgencia(QStringLiteral("1234"));
    c.AgenciaDigito = QStringLiteral("5");
    c.SetConta(QStringLiteral("1234567"));
    c.ContaDigito = QStringLiteral("8");
    c.CodigoCedente = QStringLiteral("4455");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    boleto.Relogio = [] { return QDateTime(QDate(2025, 3, 10), QTime(8, 30, 0)); };
    return dynamic_cast<TDODaBancoUniprime&>(boleto.Banco().BancoClass());
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const char* nosso, const char* valor)
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QStringLiteral("09"));
    t.SetNossoNumero(QLatin1String(nosso));
    t.SetVencimento(QDate(2025, 2, 22));
    t.SetValorDocumento(platform::Currency::FromString(QLatin1String(valor), u'.'));
    t.Sacado().NomeSacado = QStringLiteral("joao");
    return t;
}

QString Col(const QString& linha, int de, int ate)
{
    return linha.mid(de - 1, ate - de + 1);
}

void Ler(TDODaBoleto& boleto, const QStringList& linhas)
{
    QBuffer in;
    in.setData(doda::teste::FecharRetorno(linhas).join(QStringLiteral("\r\n")).toLatin1());
    in.open(QIODevice::ReadOnly);
    boleto.NomeArqRetorno = QStringLiteral("ret.txt");
    boleto.LerRetorno(&in);
}

} // namespace

TEST(BancoUniprime, CheckDigitBarcodeAndPrintedFields)
{
    TDODaBoleto boleto;
    TDODaBancoUniprime& l = Uniprime(boleto);
    const struct {
        const char *nosso, *digito;
    } casos[] = {{"1", "1"}, {"2", "P"}, {"7", "0"}};
    for (const auto& c : casos)
        EXPECT_EQ(l.CalcularDigitoNossoNumero(Titulo(boleto, c.nosso, "1.00")), QLatin1String(c.digito)) << c.nosso;
    EXPECT_EQ(l.NossoNumeroFormatado(boleto.ListadeBoletos(1)), QStringLiteral("09/00000000002-P"));
    TDODaTitulo& t = Titulo(boleto, "2", "123.45");
    EXPECT_EQ(l.CodigoBarras44(t), QStringLiteral("09992100000000123451234090000000000212345670"));
    EXPECT_EQ(l.AgenciaCodigoCedenteFormatado(t), QStringLiteral("1234-5/1234567-8"));
}

TEST(BancoUniprime, Cnab400Remittance)
{
    TDODaBoleto boleto;
    Uniprime(boleto);
    TDODaTitulo& a = Titulo(boleto, "2", "100.00");
    a.Mensagem = QStringList{QStringLiteral("primeira"), QStringLiteral("segunda"), QStringLiteral("3"),
                             QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("sexta")};
    a.PercentualMulta = 2;
    a.EspecieDoc = QStringLiteral("DMI");
    a.SetDataProtesto(QDate(2025, 3, 4));
    TDODaTitulo& b = Titulo(boleto, "3", "1.00");
    b.OcorrenciaOriginal().Tipo = T::toRemessaOutrasOcorrencias;
    b.EspecieDoc = QStringLiteral("REC");
    boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    boleto.GerarRemessaStream(7, buffer);
    const QStringList linhas = QString::fromLatin1(buffer.data()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 5);
    EXPECT_EQ(Col(linhas.at(0), 77, 117), QStringLiteral("099UNIPRIME       100325        MX0000007"));
    const QString& d = linhas.at(1);
    EXPECT_EQ(Col(d, 21, 37), QStringLiteral("0" "009" "01234" "1234567" "8"));
    EXPECT_EQ(Col(d, 66, 82), QStringLiteral("2020000000000002P"));
    EXPECT_EQ(Col(d, 148, 149), QStringLiteral("DM"));
    EXPECT_EQ(Col(d, 157, 160), QStringLiteral("0610"));
    EXPECT_EQ(Col(d, 235, 238), QStringLiteral("JOAO"));
    EXPECT_EQ(Col(d, 335, 342), QStringLiteral("PRIMEIRA"));
    EXPECT_EQ(Col(d, 395, 400), QStringLiteral("000002"));
    const QString& m = linhas.at(2);
    EXPECT_EQ(Col(m, 1, 8), QStringLiteral("2SEGUNDA"));
    EXPECT_EQ(Col(m, 242, 243), QStringLiteral("5 "));
    EXPECT_EQ(Col(m, 367, 400), QStringLiteral("009" "01234" "1234567" "8" "00000000002" "P" "000003"));
    EXPECT_EQ(Col(linhas.at(3), 148, 149), QStringLiteral("05"));
    EXPECT_EQ(Col(linhas.at(3), 157, 160), QStringLiteral("9999"));
    EXPECT_EQ(Col(linhas.at(3), 335, 394), QString(60, u' '));
    EXPECT_EQ(Col(linhas.at(4), 395, 400), QStringLiteral("000005"));
}

TEST(BancoUniprime, CodeTables)
{
    TDODaBoleto boleto;
    TDODaBancoUniprime& l = Uniprime(boleto);
    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    EXPECT_EQ(l.CodigoParaTipoOcorrencia(48), T::toRemessaTransferenciaCarteira);
    EXPECT_EQ(l.TipoOcorrenciaParaCodigo(T::toRetornoComandoRecusado), QStringLiteral("26"));
    EXPECT_EQ(l.CodigoParaTipoOcorrencia(20), T::toRetornoRecebimentoInstrucaoSustarProtesto);
    EXPECT_EQ(l.DescricaoTipoOcorrencia(T::toRetornoRecebimentoInstrucaoSustarProtesto),
              QStringLiteral("46-Instrução para Cancelar Protesto Confirmada"));
    boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
    EXPECT_EQ(l.TipoOcorrenciaParaCodigo(T::toRetornoComandoRecusado), QStringLiteral("32"));
    EXPECT_EQ(l.TipoOcorrenciaParaCodigo(T::toRetornoTransferenciaCarteiraEntrada), QStringLiteral("02"));
    EXPECT_EQ(l.DescricaoTipoOcorrencia(T::toRetornoOutrasOcorrencias), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(l.DescricaoMotivoRejeicao(T::toRetornoBaixaRejeitada, 77),
              QStringLiteral("70-Transferencia para desconto nao permitido para a carteira"));
    EXPECT_EQ(l.DescricaoMotivoRejeicao(T::toRetornoRegistroConfirmado, 99), QStringLiteral("99 - Outros Motivos"));
    EXPECT_EQ(l.DescricaoMotivoRejeicao(T::toRetornoDebitoTarifas, 110), QStringLiteral("110-Tarifa reg/pagto Uniprime"));
    EXPECT_EQ(l.CodigoParaTipoOcorrenciaRemessa(20), T::toRemessaRegistrar);
    EXPECT_EQ(l.CodigoParaTipoOcorrenciaRemessa(68), T::toRemessaAcertarRateioCredito);
}

TEST(BancoUniprime, Returns)
{
    TDODaBoleto boleto;
    Uniprime(boleto);
    QString h = Linha(400);
    Put(h, 1, QStringLiteral("02RETORNO"));
    Put(h, 27, QStringLiteral("00000000000000004455"));
    Put(h, 77, QStringLiteral("099"));
    Put(h, 109, QStringLiteral("00012"));
    auto detalhe = [](const char* ocorrencia, const char* motivos) {
        QString d = Linha(400);
        Put(d, 1, QStringLiteral("1"));
        Put(d, 2, QStringLiteral("02"));
        Put(d, 22, QStringLiteral("009"));
        Put(d, 26, QStringLiteral("123412345678"));
        Put(d, 71, QStringLiteral("00000000002"));
        Put(d, 109, QLatin1String(ocorrencia));
        Put(d, 147, QStringLiteral("00"));
        Put(d, 296, QStringLiteral("000000"));
        Put(d, 319, QLatin1String(motivos));
        return d;
    };
    QString t = Linha(400);
    Put(t, 1, QStringLiteral("9"));
    QString aceite = detalhe("19", "          ");
    Put(aceite, 295, QStringLiteral("D"));
    Ler(boleto, {h, detalhe("02", "0000000000"), detalhe("03", "0000000000"), detalhe("03", "4800000000"), aceite, t});
    ASSERT_EQ(boleto.ListadeBoletosCount(), 4);
    const struct {
        const char *codigos, *textos;
    } esperado[] = {
        {"00", "00-Ocorrencia aceita"}, {"00", "Sem Motivo"}, {"48", "CEP invalido"}, {"D", "D - Desprezado"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(boleto.ListadeBoletos(i).MotivoRejeicaoComando, QStringList{QLatin1String(esperado[i].codigos)});
        EXPECT_EQ(boleto.ListadeBoletos(i).DescricaoMotivoRejeicaoComando, QStringList{QLatin1String(esperado[i].textos)});
    }
    EXPECT_EQ(boleto.ListadeBoletos(0).Carteira(), QStringLiteral("09"));
    EXPECT_FALSE(boleto.ListadeBoletos(0).Vencimento().isValid());

    // A blank motive pair is no number: the reading fails and the slips stay.
    EXPECT_THROW(Ler(boleto, {h, detalhe("03", "  "), t}), platform::Exception);
    EXPECT_EQ(boleto.ListadeBoletosCount(), 4);
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { Ler(boleto, {h, detalhe("02", "0000000000")}); }),
              QStringLiteral("ret.txt: a última linha não é o trailer do arquivo de retorno"));
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { boleto.Banco().BancoClass().LerArquivoRetornoCNAB400({QString(h).replace(76, 3, u"237"_qs), t}); }),
              QStringLiteral("ret.txtnão é um arquivo de retorno do Uniprime"));

    // CNAB 240: a segment U before any T is skipped; blank motive pairs too.
    QString h2 = Linha(240);
    Put(h2, 1, QStringLiteral("09900000         211222333000181"));
    Put(h2, 143, QStringLiteral("2"));
    QString tt = Linha(240);
    Put(tt, 1, QStringLiteral("0990001300001T 06"));
    Put(tt, 38, QStringLiteral("00000000002"));
    Put(tt, 58, QStringLiteral("1"));
    Put(tt, 214, QStringLiteral("  00  A1  "));
    QString uu = Linha(240);
    Put(uu, 1, QStringLiteral("0990001300002U 06"));
    Put(uu, 78, QStringLiteral("000000000010000"));
    QString fim = Linha(240);
    Put(fim, 1, QStringLiteral("09999999"));
    Ler(boleto, {h2, uu, tt, uu, fim});
    ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
    EXPECT_EQ(boleto.ListadeBoletos(0).MotivoRejeicaoComando, (QStringList{"00", "A1"}));
    EXPECT_EQ(boleto.ListadeBoletos(0).Carteira(), QStringLiteral("01"));
    EXPECT_EQ(boleto.ListadeBoletos(0).ValorRecebido, platform::Currency(100));
    Put(h2, 19, QStringLiteral("99999999000191"));
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { Ler(boleto, {h2, tt, fim}); }), QStringLiteral("CNPJ\\CPF do arquivo inválido"));
}
