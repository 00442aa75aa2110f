// Sisprime (84, also Uniprime Norte do Paraná): the check digit with its "P", the barcode, the
// CNAB 400 remittance with its protest codes and message record, the return reader and the tables.
#include "doda/banking/banks/DODaBancoSisprime.h"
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

TDODaBancoSisprime& Sisprime(TDODaBoleto& boleto, TDODaTipoCobranca tipo = TDODaTipoCobranca::cobBancoSisprime)
{
    boleto.Banco().SetTipoCobranca(tipo);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Loja Exemplo");
    c.SetAgencia(QStringLiteral("1234"));
    c.AgenciaDigito = QStringLiteral("5");
    c.SetConta(QStringLiteral("12345"));
    c.ContaDigito = QStringLiteral("6");
    c.CodigoCedente = QStringLiteral("8400123");
    c.Convenio = QStringLiteral("8400123");
    boleto.Relogio = [] { return QDateTime(QDate(2025, 3, 10), QTime(8, 0, 0)); };
    return dynamic_cast<TDODaBancoSisprime&>(boleto.Banco().BancoClass());
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const char* nosso = "2")
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QStringLiteral("09"));
    t.SetNossoNumero(QLatin1String(nosso));
    t.SetVencimento(QDate(2025, 4, 10));
    t.SetValorDocumento(platform::Currency::FromString(QStringLiteral("150.50"), u'.'));
    t.NumeroDocumento = QStringLiteral("NF-1");
    t.Sacado().Pessoa = TDODaPessoa::pFisica;
    t.Sacado().NomeSacado = QStringLiteral("Maria Souza");
    t.Sacado().CNPJCPF = QStringLiteral("987.654.321-00");
    return t;
}

QStringList Remessa(TDODaBoleto& boleto)
{
    boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    boleto.GerarRemessaStream(12, buffer);
    return QString::fromLatin1(buffer.data()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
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
    boleto.NomeArqRetorno = QStringLiteral("retorno.ret");
    boleto.LerRetorno(&in);
}

QString Header()
{
    QString h = Linha(400);
    Put(h, 1, QStringLiteral("02RETORNO01COBRANCA"));
    Put(h, 27, QStringLiteral("00000000000008400123"));
    Put(h, 47, QStringLiteral("LOJA DO ARQUIVO"));
    Put(h, 77, QStringLiteral("084SISPRIME"));
    Put(h, 95, QStringLiteral("110325"));
    Put(h, 109, QStringLiteral("00021"));
    return h;
}

QString Detalhe(const char* ocorrencia, const char* motivos = "0000000000")
{
    QString d = Linha(400);
    Put(d, 1, QStringLiteral("102"));
    Put(d, 4, QStringLiteral("11222333000181"));
    Put(d, 22, QStringLiteral("009"));
    Put(d, 26, QStringLiteral("1234"));
    Put(d, 30, QStringLiteral("0012345"));
    Put(d, 37, QStringLiteral("6PED-1"));
    Put(d, 71, QStringLiteral("00000000002"));
    Put(d, 109, QLatin1String(ocorrencia));
    Put(d, 111, QStringLiteral("110325"));
    Put(d, 147, QStringLiteral("100425"));
    Put(d, 153, QStringLiteral("0000000015050"));
    Put(d, 254, QStringLiteral("0000000015050"));
    Put(d, 295, QStringLiteral("A140425"));
    Put(d, 319, QLatin1String(motivos));
    return d;
}

QString Trailer()
{
    QString t = Linha(400);
    Put(t, 1, QStringLiteral("9"));
    return t;
}

} // namespace

TEST(BancoSisprime, CheckDigitBarcodeAndPrintedTexts)
{
    for (TDODaTipoCobranca tipo : {TDODaTipoCobranca::cobBancoSisprime, TDODaTipoCobranca::cobUniprimeNortePR}) {
        TDODaBoleto boleto;
        TDODaBancoSisprime& l = Sisprime(boleto, tipo);
        TDODaTitulo& t = Titulo(boleto);
        // 09 00000000002: weights 2 to 7 sum 67, remainder 1.
        EXPECT_EQ(l.NossoNumeroFormatado(t), QStringLiteral("09/00000000002-P"));
        EXPECT_EQ(l.CalcularDigitoNossoNumero(Titulo(boleto, "1")), QStringLiteral("1"));
        EXPECT_EQ(l.AgenciaCodigoCedenteFormatado(t), QStringLiteral("1234-5/0012345-6"));
        const QString codigo = boleto.Banco().CodigoBarras44(t);
        ASSERT_EQ(codigo.size(), 44);
        EXPECT_EQ(codigo.left(4), QStringLiteral("0849"));
        EXPECT_EQ(codigo.right(25), QStringLiteral("1234" "09" "00000000002" "0012345" "0"));
    }
}

TEST(BancoSisprime, RemittanceRecordsAndMessages)
{
    TDODaBoleto boleto;
    Sisprime(boleto);
    boleto.Cedente().ResponEmissao = TDODaResponEmissao::tbBancoEmite;
    TDODaTitulo& a = Titulo(boleto, "0");
    a.Mensagem = QStringList{QStringLiteral("um"), QStringLiteral("dois"), QStringLiteral("três"),
                             QStringLiteral("quatro"), QStringLiteral("cinco")};
    a.PercentualMulta = 2;
    a.EspecieDoc = QStringLiteral("REC");
    TDODaTitulo& b = Titulo(boleto, "2");
    b.EspecieDoc = QStringLiteral("DMI");
    b.OcorrenciaOriginal().Tipo = T::toRemessaAlterarValorTitulo;
    const QStringList l = Remessa(boleto);
    ASSERT_EQ(l.size(), 5);
    for (int i = 0; i < l.size(); ++i) {
        ASSERT_EQ(l[i].size(), 400) << i;
        EXPECT_EQ(Col(l[i], 395, 400).toInt(), i + 1);
    }
    EXPECT_EQ(Col(l[0], 27, 46), QStringLiteral("00000000000008400123"));
    EXPECT_EQ(Col(l[0], 101, 117), QStringLiteral("        MX0000012"));
    // The bank numbers a slip it issues: eleven zeros and digit 0.
    EXPECT_EQ(Col(l[1], 21, 37), QStringLiteral("00090123400123456"));
    EXPECT_EQ(Col(l[1], 63, 82), QStringLiteral("084" "20200" "000000000000"));
    EXPECT_EQ(Col(l[1], 148, 149), QStringLiteral("05"));
    EXPECT_EQ(Col(l[2], 1, 9), QStringLiteral("2UM      "));
    EXPECT_EQ(Col(l[2], 242, 321).trimmed(), QStringLiteral("QUATRO"));
    EXPECT_EQ(l[2].indexOf(QStringLiteral("CINCO")), -1);
    EXPECT_EQ(Col(l[3], 71, 82), QStringLiteral("00000000002P"));
    EXPECT_EQ(Col(l[3], 109, 110), QStringLiteral("20"));
    EXPECT_EQ(Col(l[3], 148, 149), QStringLiteral("DM"));
    EXPECT_EQ(Col(l[3], 157, 160), QStringLiteral("0300"));

    // A two-character account digit would shift the record: refused by the record builder.
    boleto.Cedente().ContaDigito = QStringLiteral("61");
    EXPECT_NE(MessageOf<EDODaBoleto>([&] { Remessa(boleto); }).indexOf(QStringLiteral("Dígito da conta")), -1);
}

TEST(BancoSisprime, ProtestAndNegativeListingCodes)
{
    const struct {
        const char* instrucao;
        int diasProtesto;
        bool uteis;
        int diasNegativacao;
        const char* esperado; // columns 157-160, or null when refused
    } casos[] = {
        {"1", 4, false, 0, nullptr},   {"1", 5, false, 0, "0105"},  {"1", 55, false, 0, "0155"},
        {"1", 56, false, 0, nullptr},  {"1", 100, false, 0, nullptr}, {"", 0, false, 0, "0300"},
        {"99", 0, false, 0, "9900"},   {"5", 0, false, 0, "0000"},  {"", 10, false, 0, "0110"},
        {"", 10, true, 0, "0210"},     {"", 0, false, 20, "0720"},  {"", 0, false, 3, nullptr},
    };
    for (const auto& c : casos) {
        TDODaBoleto boleto;
        Sisprime(boleto);
        TDODaTitulo& t = Titulo(boleto);
        t.Instrucao1 = QLatin1String(c.instrucao);
        if (c.uteis)
            t.SetTipoDiasProtesto(TDODaTipoDias::diUteis);
        if (c.diasProtesto) {
            if (*c.instrucao)
                t.SetDataProtesto(t.Vencimento().addDays(c.diasProtesto));
            else
                t.SetDiasDeProtesto(c.diasProtesto);
        }
        if (c.diasNegativacao) {
            t.DiasDeNegativacao = c.diasNegativacao;
            t.DataNegativacao = t.Vencimento().addDays(c.diasNegativacao);
        }
        SCOPED_TRACE(std::string(c.instrucao) + "/" + std::to_string(c.diasProtesto) + "/" + std::to_string(c.diasNegativacao));
        if (!c.esperado) {
            EXPECT_EQ(MessageOf<platform::Exception>([&] { Remessa(boleto); }),
                      QStringLiteral("O número de dias a protestar / negativar deve ser mínimo 05 a máximo 55 dias"));
            continue;
        }
        EXPECT_EQ(Col(Remessa(boleto).at(1), 157, 160), QLatin1String(c.esperado));
    }
}

TEST(BancoSisprime, ReturnReaderMotivesAndRefusals)
{
    TDODaBoleto boleto;
    Sisprime(boleto);
    Ler(boleto, {Header(), Detalhe("19"), Detalhe("06"), Detalhe("03"), Detalhe("03", "0800450000"), Trailer()});
    EXPECT_EQ(boleto.NumeroArquivo, 21);
    EXPECT_EQ(boleto.Cedente().Nome, QStringLiteral("Loja Exemplo"));
    ASSERT_EQ(boleto.ListadeBoletosCount(), 4);
    const struct {
        QStringList codigos, textos;
    } esperados[] = {
        {{QStringLiteral("A")}, {QStringLiteral("A - Aceito")}},
        {{QStringLiteral("00")}, {QStringLiteral("00-Titulo pago com dinheiro")}},
        {{QStringLiteral("00")}, {QStringLiteral("Sem Motivo")}},
        {{QStringLiteral("08"), QStringLiteral("45")},
         {QStringLiteral("Nosso numero invalido"), QStringLiteral("Nome do pagador nao informado")}},
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(boleto.ListadeBoletos(i).MotivoRejeicaoComando, esperados[i].codigos) << i;
        EXPECT_EQ(boleto.ListadeBoletos(i).DescricaoMotivoRejeicaoComando, esperados[i].textos) << i;
    }
    TDODaTitulo& t = boleto.ListadeBoletos(1);
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("00000000002"));
    EXPECT_EQ(t.Carteira(), QStringLiteral("09"));
    EXPECT_EQ(t.DataCredito, QDate(2025, 4, 14));

    // Blank motive columns are not numbers: the file is refused and the slips read before stay.
    EXPECT_EQ(MessageOf<platform::Exception>([&] { Ler(boleto, {Header(), Detalhe("03", "          "), Trailer()}); }),
              QStringLiteral("'  ' is not a valid integer value"));
    EXPECT_EQ(boleto.ListadeBoletosCount(), 4);
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { Ler(boleto, {Header(), Detalhe("06")}); }),
              QStringLiteral("retorno.ret: a última linha não é o trailer do arquivo de retorno"));
    boleto.Cedente().SetAgencia(QStringLiteral("4321"));
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { Ler(boleto, {Header(), Detalhe("06"), Trailer()}); }),
              QStringLiteral("Agencia: 1234 \\ Conta: 0012345 do arquivo não correspondem aos dados do Cedente!"));
    boleto.LeCedenteRetorno = true;
    Ler(boleto, {Header(), Detalhe("06"), Trailer()});
    EXPECT_EQ(boleto.Cedente().Agencia(), QStringLiteral("1234"));
    EXPECT_EQ(boleto.Cedente().AgenciaDigito, QStringLiteral("0"));
    EXPECT_EQ(boleto.Cedente().Nome, QStringLiteral("LOJA DO ARQUIVO"));
}

TEST(BancoSisprime, CodeTables)
{
    TDODaBoleto boleto;
    TDODaBancoSisprime& l = Sisprime(boleto);
    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    EXPECT_EQ(l.CodigoParaTipoOcorrencia(24), T::toRetornoRetiradoDeCartorio);
    EXPECT_EQ(l.DescricaoTipoOcorrencia(T::toRetornoRetiradoDeCartorio),
              QStringLiteral("24-Retirada de Cartório e Manutenção em Carteira"));
    EXPECT_EQ(l.CodigoParaTipoOcorrencia(48), T::toRemessaTransferenciaCarteira);
    EXPECT_EQ(l.TipoOcorrenciaParaCodigo(T::toRemessaTransferenciaCarteira), QStringLiteral("48"));
    boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
    EXPECT_EQ(l.CodigoParaTipoOcorrencia(24), T::toRetornoEntradaRejeitaCEPIrregular);
    EXPECT_EQ(l.TipoOcorrenciaParaCodigo(T::toRetornoRetiradoDeCartorio), QStringLiteral("34"));
    EXPECT_EQ(l.CodigoParaTipoOcorrencia(99), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(l.DescricaoTipoOcorrencia(T::toRetornoOutrasOcorrencias), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(l.DescricaoMotivoRejeicao(T::toRetornoBaixaRejeitada, 77),
              QStringLiteral("70-Transferencia para desconto nao permitido para a carteira"));
    EXPECT_EQ(l.DescricaoMotivoRejeicao(T::toRetornoBaixaRejeitada, 70), QStringLiteral("70 - Outros Motivos"));
    EXPECT_EQ(l.DescricaoMotivoRejeicao(T::toRetornoDebitoTarifas, 110),
              QStringLiteral("110-Tarifa reg/pagto Bradesco Expresso"));
    EXPECT_EQ(l.CodigoParaTipoOcorrenciaRemessa(20), T::toRemessaRegistrar);
    EXPECT_EQ(l.CodigoParaTipoOcorrenciaRemessa(69), T::toRemessaCancelarRateioCredito);
}
