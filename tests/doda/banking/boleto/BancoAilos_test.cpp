// Ailos (bank 085): the 17-digit nosso número and its digit, the free field, the CNAB 240 lot with
// segments R and S counted in its trailers, records 7 and 5 of CNAB 400, the code tables and the
// return readers, which give the nosso-número width back whatever happens.
#include "doda/banking/banks/DODaBancoAilos.h"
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

TDODaBancoAilos& Ailos(TDODaBoleto& boleto, TDODaTipoCobranca tipo = TDODaTipoCobranca::cobBancoAilos)
{
    boleto.Banco().SetTipoCobranca(tipo);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Cooperado São José");
    c.SetAgencia(QStringLiteral("0101"));
    c.AgenciaDigito = QStringLiteral("2");
    c.SetConta(QStringLiteral("1234567"));
    c.ContaDigito = QStringLiteral("8");
    c.Convenio = QStringLiteral("102030");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    boleto.Relogio = [] { return QDateTime(QDate(2025, 3, 10), QTime(8, 30, 0)); };
    return dynamic_cast<TDODaBancoAilos&>(boleto.Banco().BancoClass());
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const char* nosso, const char* valor)
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QStringLiteral("1"));
    t.SetNossoNumero(QLatin1String(nosso));
    t.SetVencimento(QDate(2025, 4, 10));
    t.DataDocumento = QDate(2025, 3, 10);
    t.SetValorDocumento(platform::Currency::FromString(QLatin1String(valor), u'.'));
    t.Sacado().NomeSacado = QStringLiteral("Joao");
    return t;
}

QStringList Remessa(TDODaBoleto& boleto, TDODaLayoutRemessa layout)
{
    boleto.LayoutRemessa = layout;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    boleto.GerarRemessaStream(1, buffer);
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
    boleto.NomeArqRetorno = QStringLiteral("RET.TXT");
    boleto.LerRetorno(&in);
}

} // namespace

TEST(BancoAilos, BothKindsNossoNumeroDigitAndPrintedFields)
{
    for (TDODaTipoCobranca tipo : {TDODaTipoCobranca::cobBancoCECRED, TDODaTipoCobranca::cobBancoAilos}) {
        TDODaBoleto boleto;
        TDODaBancoAilos& l = Ailos(boleto, tipo);
        EXPECT_EQ(l.Nome, QStringLiteral("AILOS"));
        EXPECT_EQ(l.Numero, 85);
        TDODaTitulo& t = Titulo(boleto, "123", "1.00");
        EXPECT_EQ(t.NossoNumero(), QStringLiteral("00000000000000123"));
        EXPECT_EQ(l.NossoNumeroFormatado(t), QStringLiteral("12345678000000123"));
        EXPECT_EQ(MessageOf<EDODaBoleto>([&] { t.SetNossoNumero(QStringLiteral("123456789012345678")); }),
                  QStringLiteral("Tamanho Máximo do Nosso Número é: 17"));
    }
    TDODaBoleto boleto;
    TDODaBancoAilos& l = Ailos(boleto);
    // Sums 221 and 230: remainders 1 and 10 both give "1".
    EXPECT_EQ(l.CalcularDigitoNossoNumero(Titulo(boleto, "1", "1.00")), QStringLiteral("1"));
    EXPECT_EQ(l.CalcularDigitoNossoNumero(Titulo(boleto, "2", "1.00")), QStringLiteral("1"));
    EXPECT_EQ(l.CalcularDigitoNossoNumero(Titulo(boleto, "3", "1.00")), QStringLiteral("8")); // weights 9 to 2 from the right
    EXPECT_EQ(l.AgenciaCodigoCedenteFormatado(boleto.ListadeBoletos(0)), QStringLiteral("0101-2/1234567-8"));
    EXPECT_EQ(l.TextoLocalPagamento(), QStringLiteral("Pagar preferencialmente nas cooperativas do Sistema Ailos."));

    boleto.Cedente().Convenio = QStringLiteral("1234567");
    TDODaTitulo& t = Titulo(boleto, "123", "1.00");
    EXPECT_EQ(l.MontarCampoLivre(t), QStringLiteral("123456") + QStringLiteral("12345678") + QStringLiteral("000000123")
                                         + QStringLiteral("01"));
    t.CodigoNegativacao = static_cast<TDODaCodigoNegativacao>(4);
    EXPECT_EQ(l.CodigoProtesto(t), QStringLiteral("2"));
    t.CodigoNegativacao = TDODaCodigoNegativacao::cnNenhum;
    l.DefinirProtestoNegativacao(t);
    EXPECT_EQ(l.DiasProtestoNegativacao, QStringLiteral("3"));

    // Without an account no nosso número is read or set.
    boleto.Cedente().SetConta(QString());
    EXPECT_EQ(MessageOf<platform::Exception>([&] { t.SetNossoNumero(QStringLiteral("1")); }),
              QStringLiteral("Banco Cecred requer que a Conta seja informada."));
}

TEST(BancoAilos, Cnab240CountsSegmentsRAndS)
{
    TDODaBoleto boleto;
    TDODaBancoAilos& l = Ailos(boleto);
    TDODaTitulo& a = Titulo(boleto, "1", "100.00");
    a.PercentualMulta = 2;
    a.Mensagem = QStringList{QStringLiteral("  primeira  "), QString(230, u'x')};
    a.CodigoNegativacao = TDODaCodigoNegativacao::cnProtestarCorridos;
    a.SetDiasDeProtesto(5);
    a.SetDataProtesto(QDate(2025, 4, 10)); // not after the due date: no days
    Titulo(boleto, "2", "50.25").EspecieDoc = QStringLiteral("DS");
    for (int vez = 0; vez < 2; ++vez) {
        const QStringList linhas = Remessa(boleto, TDODaLayoutRemessa::c240);
        ASSERT_EQ(linhas.size(), 10);
        const char* const segmentos = "PQRSPQ";
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(Col(linhas.at(2 + i), 9, 13), QString::number(i + 1).rightJustified(5, u'0'));
            EXPECT_EQ(Col(linhas.at(2 + i), 14, 14), QLatin1String(segmentos + i, 1));
        }
        EXPECT_EQ(Col(linhas.at(8), 18, 46), QStringLiteral("00000800000200000000000015025"));
        EXPECT_EQ(Col(linhas.at(9), 18, 29), QStringLiteral("000001000010"));
        const QString& p = linhas.at(2);
        EXPECT_EQ(Col(p, 38, 57), QStringLiteral("12345678000000001   "));
        EXPECT_EQ(Col(p, 107, 108), QStringLiteral("02"));
        EXPECT_EQ(Col(p, 221, 224), QStringLiteral("1002"));
        EXPECT_EQ(Col(linhas.at(6), 107, 108), QStringLiteral("04"));
        // Default fine kind is a percentage: 2 % of 100.00.
        EXPECT_EQ(Col(linhas.at(4), 66, 66), QStringLiteral("1"));
        EXPECT_EQ(Col(linhas.at(4), 75, 89), QStringLiteral("000000000000200"));
        const QString& s = linhas.at(5);
        EXPECT_EQ(Col(s, 19, 30), QStringLiteral("primeira xxx"));
        EXPECT_EQ(Col(s, 179, 218), QString(40, u'x'));
        EXPECT_EQ(Col(linhas.at(0), 73, 102), QStringLiteral("COOPERADO SAO JOSE            "));
        EXPECT_EQ(Col(linhas.at(1), 74, 103), QStringLiteral("Cooperado São José            "));
    }
    EXPECT_EQ(l.SequencialLote, 0);
}

TEST(BancoAilos, Cnab400Records7And5)
{
    TDODaBoleto boleto;
    Ailos(boleto);
    TDODaTitulo& a = Titulo(boleto, "1", "100.00");
    a.PercentualMulta = 2;
    a.DataMoraJuros = QDate(2025, 4, 11);
    a.EspecieDoc = QStringLiteral("DP");
    a.SetCarteira(QStringLiteral("17"));
    a.CaracTitulo = TDODaCaracTitulo::tcVendor;
    a.Sacado().CEP = QStringLiteral("8900000");
    a.SetDataProtesto(QDate(2025, 4, 20));
    const QStringList linhas = Remessa(boleto, TDODaLayoutRemessa::c400);
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_EQ(Col(linhas.at(0), 77, 94), QStringLiteral("085AILOS          "));
    const QString& d = linhas.at(1);
    EXPECT_EQ(Col(d, 1, 38), QStringLiteral("7" "02" "11222333000181" "0101" "2" "01234567" "8" "0102030"));
    EXPECT_EQ(Col(d, 64, 80), QStringLiteral("12345678000000001"));
    EXPECT_EQ(Col(d, 102, 110), QStringLiteral("08VDR1701"));
    EXPECT_EQ(Col(d, 148, 149), QStringLiteral("00"));
    EXPECT_EQ(Col(d, 157, 158), QStringLiteral("06"));
    EXPECT_EQ(Col(d, 327, 334), QStringLiteral(" 8900000"));
    EXPECT_EQ(Col(d, 392, 400), QStringLiteral("10 000002"));
    EXPECT_EQ(Col(linhas.at(2), 1, 22), QStringLiteral("5992110425000000000200"));
    EXPECT_EQ(Col(linhas.at(2), 395, 400), QStringLiteral("000003"));
    EXPECT_EQ(Col(linhas.at(3), 395, 400), QStringLiteral("000004"));
}

TEST(BancoAilos, CodeTables)
{
    TDODaBoleto boleto;
    TDODaBancoAilos& l = Ailos(boleto);
    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    EXPECT_EQ(l.CodigoParaTipoOcorrencia(76), T::toRetornoLiquidado);
    EXPECT_EQ(l.TipoOcorrenciaParaCodigo(T::toRetornoLiquidado), QStringLiteral("06"));
    EXPECT_EQ(l.DescricaoTipoOcorrencia(T::toRetornoLiquidado), QStringLiteral("06-Liquidação"));
    EXPECT_EQ(l.CodigoParaTipoOcorrencia(8), T::toRetornoRecebimentoInstrucaoCancelarDesconto);
    EXPECT_EQ(l.DescricaoTipoOcorrencia(T::toRetornoDebitoTarifas), QStringLiteral("28-Débito de Tarifas/Custas"));
    EXPECT_EQ(l.DescricaoMotivoRejeicao(T::toRetornoRegistroRecusado, 0), QStringLiteral("Ocorrencia(02,03,26)- retorno não mapeado"));
    EXPECT_EQ(l.DescricaoMotivoRejeicao(T::toRetornoRegistroRecusado, 94), QStringLiteral("94-Código da Carteira inválido para envio e-mail."));
    EXPECT_EQ(l.DescricaoMotivoRejeicao(T::toRetornoBaixado, 0), QStringLiteral("Liquidado, retorno não mapeado"));
    EXPECT_EQ(l.DescricaoMotivoRejeicao(T::toRetornoDevolvidoPeloCartorio, 69), QStringLiteral("Devolvido Cartorio, retorno não mapeado"));
    EXPECT_EQ(l.DescricaoMotivoRejeicao(T::toRetornoDevolvidoPeloCartorio, 70), QStringLiteral("70-Dados do cedente em branco ou inválido"));
    EXPECT_EQ(l.DescricaoMotivoRejeicao(T::toRetornoRecebimentoInstrucaoConcederDesconto, 1), QString());
    boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
    EXPECT_EQ(l.CodigoParaTipoOcorrencia(76), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(l.TipoOcorrenciaParaCodigo(T::toRetornoOutrasOcorrencias), QString());
    EXPECT_EQ(l.DescricaoTipoOcorrencia(T::toRetornoOutrasOcorrencias), QString());
    EXPECT_EQ(l.CodigoParaTipoOcorrencia(8), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(l.DescricaoTipoOcorrencia(T::toRetornoDebitoTarifas), QStringLiteral("28–Débito de tarifas/custas"));
    EXPECT_EQ(l.DescricaoMotivoRejeicao(T::toRetornoRegistroRecusado, 0), QString());
    EXPECT_EQ(l.DescricaoMotivoRejeicao(T::toRetornoBaixado, 0), QStringLiteral("00-Solicitada pelo cliente"));
    EXPECT_EQ(l.CodigoParaTipoOcorrenciaRemessa(3), T::toRemessaRegistrar);
    EXPECT_EQ(l.CodigoParaTipoOcorrenciaRemessa(32), T::toRemessaCancelarDesconto);
}

TEST(BancoAilos, ReturnsGiveTheWidthBack)
{
    TDODaBoleto boleto;
    TDODaBancoAilos& l = Ailos(boleto);
    QString h = Linha(240);
    Put(h, 1, QStringLiteral("08500000         211222333000181"));
    Put(h, 143, QStringLiteral("2"));
    Put(h, 158, QStringLiteral("000009"));
    QString t = Linha(240);
    Put(t, 1, QStringLiteral("0850001300001T 06"));
    Put(t, 38, QStringLiteral("12345678000000123   1"));
    Put(t, 82, QStringLiteral("000000000010000"));
    Put(t, 214, QStringLiteral("03  A1"));
    QString u = Linha(240);
    Put(u, 1, QStringLiteral("0850001300002U 06"));
    Put(u, 78, QStringLiteral("000000000010000"));
    Put(u, 138, QStringLiteral("1104202514042025"));
    QString fim = Linha(240);
    Put(fim, 1, QStringLiteral("08599999"));
    Ler(boleto, {h, u, t, u, fim});
    ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
    TDODaTitulo& a = boleto.ListadeBoletos(0);
    EXPECT_EQ(a.NossoNumero(), QStringLiteral("12345678000000123"));
    EXPECT_EQ(a.Carteira(), QStringLiteral("01"));
    EXPECT_EQ(a.MotivoRejeicaoComando, (QStringList{"03", "A1"}));
    EXPECT_EQ(a.DescricaoMotivoRejeicaoComando, (QStringList{"03-Liquidação no Guichê de Caixa em Dinheiro", "Liquidado, retorno não mapeado"}));
    EXPECT_EQ(a.DataCredito, QDate(2025, 4, 14));
    EXPECT_EQ(l.TamanhoMaximoNossoNum, 17);
    // A slip of 17 digits is still accepted after the reading.
    Titulo(boleto, "12345678901234567", "1.00");

    // A value column with a sign fails the reading; the width and the slips stay.
    QString hostil = t;
    Put(hostil, 82, QStringLiteral("-00000000010000"));
    EXPECT_THROW(Ler(boleto, {h, hostil, u, fim}), std::exception);
    EXPECT_EQ(l.TamanhoMaximoNossoNum, 17);
    EXPECT_EQ(boleto.ListadeBoletosCount(), 2);
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { Ler(boleto, {h, t, u}); }),
              QStringLiteral("RET.TXT: a última linha não é o trailer do arquivo de retorno"));

    // CNAB 400: occurrence 05 settles without a text; 11 reads no motive.
    QString h4 = Linha(400);
    Put(h4, 1, QStringLiteral("02RETORNO"));
    Put(h4, 27, QStringLiteral("01012012345678000007"));
    Put(h4, 77, QStringLiteral("085"));
    QString d1 = Linha(400);
    Put(d1, 1, QStringLiteral("7"));
    Put(d1, 64, QStringLiteral("12345678000000001"));
    Put(d1, 87, QStringLiteral("01"));
    Put(d1, 107, QStringLiteral("0106"));
    QString d2 = d1, d3 = d1;
    Put(d2, 109, QStringLiteral("05"));
    Put(d3, 109, QStringLiteral("11"));
    QString t4 = Linha(400);
    Put(t4, 1, QStringLiteral("9"));
    Ler(boleto, {h4, d1, d2, d3, t4});
    ASSERT_EQ(boleto.ListadeBoletosCount(), 3);
    EXPECT_EQ(boleto.ListadeBoletos(0).CodigoLiquidacaoDescricao, QStringLiteral("06-Liquidação Normal"));
    EXPECT_EQ(boleto.ListadeBoletos(0).DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("01-Liquidação normal")});
    EXPECT_EQ(boleto.ListadeBoletos(1).CodigoLiquidacao, QStringLiteral("05"));
    EXPECT_EQ(boleto.ListadeBoletos(1).CodigoLiquidacaoDescricao, QString());
    EXPECT_TRUE(boleto.ListadeBoletos(2).MotivoRejeicaoComando.isEmpty());
    EXPECT_EQ(boleto.NumeroArquivo, 7);
    EXPECT_EQ(l.TamanhoMaximoNossoNum, 17);
}
