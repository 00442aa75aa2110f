// Caixa Econômica Federal (bank 104): modality, 17-digit nosso número, beneficiary digit, free
// field, the CNAB 240 batch counts, the CNAB 400 remittance, the return readers and the code book.
#include "doda/banking/banks/DODaBancoCaixa.h"
#include "doda/banking/boleto/DODaBoleto.h"
#include "platform/base/Exceptions.h"
#include "BancoTeste.h"
#include "support/message_of.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace doda;
using doda::teste::Put;
using T = TDODaTipoOcorrencia;

namespace {

TDODaCaixaEconomica& Caixa(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobCaixaEconomica);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Padaria");
    c.SetAgencia(QStringLiteral("01234"));
    c.SetConta(QStringLiteral("123"));
    c.ContaDigito = QStringLiteral("1");
    c.AgenciaDigito = QStringLiteral("0");
    c.CodigoCedente = QStringLiteral("123456");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    boleto.Relogio = [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 10, 11)); };
    return dynamic_cast<TDODaCaixaEconomica&>(boleto.Banco().BancoClass());
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const char* carteira, bool banco, const char* nosso, double valor)
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QLatin1String(carteira));
    t.EmissaoBanco = banco;
    t.SetNossoNumero(QLatin1String(nosso));
    t.SetVencimento(QDate(2024, 4, 5));
    t.SetValorDocumento(platform::Currency(valor));
    return t;
}

} // namespace

TEST(BancoCaixa, ModalityNossoNumeroAndFreeField)
{
    const struct {
        const char* carteira;
        bool banco;
        const char *nosso, *impresso;
    } casos[] = {
        {"RG", false, "1", "14000000000000001-4"},
        {"RG", true, "123", "11000000000000123-6"},
        {"SR", false, "12345", "24000000000012345-9"},
        {"SR", true, "999999999999999", "21999999999999999-2"},
    };
    TDODaBoleto boleto;
    TDODaCaixaEconomica& caixa = Caixa(boleto);
    for (const auto& c : casos) {
        TDODaTitulo& t = Titulo(boleto, c.carteira, c.banco, c.nosso, 10);
        EXPECT_EQ(boleto.Banco().NossoNumeroFormatado(t), QLatin1String(c.impresso));
    }
    TDODaTitulo& t = boleto.ListadeBoletos(0);
    EXPECT_EQ(boleto.Banco().CodigoBarras44(t).mid(19), QStringLiteral("1234560000100040000000013"));
    EXPECT_EQ(boleto.Banco().AgenciaCodigoCedenteFormatado(t), QStringLiteral("1234/123456-0"));

    // A seven-character beneficiary code goes in whole, without its digit, under versions 107/67.
    boleto.Cedente().CodigoCedente = QStringLiteral("1234567");
    caixa.LayoutVersaoArquivo = 107;
    caixa.LayoutVersaoLote = 67;
    EXPECT_EQ(boleto.Banco().CodigoBarras44(t).mid(19, 7), QStringLiteral("1234567"));
    caixa.LayoutVersaoLote = 30;
    EXPECT_EQ(boleto.Banco().CodigoBarras44(t).mid(19, 6), QStringLiteral("123456"));

    TDODaTitulo& errada = boleto.AdicionarTitulo();
    errada.SetCarteira(QStringLiteral("rg"));
    try {
        boleto.Banco().NossoNumeroFormatado(errada);
        ADD_FAILURE() << "carteira rg accepted";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Carteira Inválida.\r\nUtilize \"RG\" ou \"SR\""));
    }
    EXPECT_EQ(caixa.CarteiraDeModalidade(14), QStringLiteral("RG"));
    EXPECT_EQ(caixa.CarteiraDeModalidade(21), QStringLiteral("SR"));
    EXPECT_THROW(caixa.CarteiraDeModalidade(12), platform::Exception);
}

TEST(BancoCaixa, Cnab240BatchTotalAndCounts)
{
    TDODaBoleto boleto;
    TDODaCaixaEconomica& caixa = Caixa(boleto);
    Titulo(boleto, "RG", false, "1", 100.00);
    Titulo(boleto, "RG", false, "2", 23.45).Mensagem << QStringLiteral("uma linha");
    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    for (int vez = 0; vez < 2; ++vez) { // the trailer clears the batch: a second file starts over
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        boleto.GerarRemessaStream(1, buffer);
        const QStringList l = QString::fromLatin1(buffer.data()).split(QStringLiteral("\r\n"));
        ASSERT_EQ(l.size(), 12); // 2 headers, P Q R, P Q R S, 2 trailers and the end
        for (int i = 2; i < 9; ++i)
            EXPECT_EQ(l.at(i).mid(8, 5).toInt(), i - 1);
        EXPECT_EQ(l.at(8).mid(13, 1), QStringLiteral("S"));
        EXPECT_EQ(l.at(8).mid(18, 200), QString(200, u' '));
        EXPECT_EQ(l.at(9).mid(17, 6), QStringLiteral("000009"));
        EXPECT_EQ(l.at(9).mid(23, 6), QStringLiteral("000002"));
        EXPECT_EQ(l.at(9).mid(29, 17), QStringLiteral("00000000000012345"));
        EXPECT_EQ(l.at(10).mid(23, 6), QStringLiteral("000011"));
        EXPECT_EQ(caixa.QuantidadeSegmentosLote, 0);
    }
    boleto.ListadeBoletos(1).Mensagem.clear();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    boleto.GerarRemessaStream(1, buffer);
    const QStringList l = QString::fromLatin1(buffer.data()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(l.at(8).mid(17, 6), QStringLiteral("000008"));
    EXPECT_EQ(l.at(9).mid(23, 6), QStringLiteral("000010"));
}

namespace {

QStringList Remessa400(TDODaBoleto& boleto)
{
    boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    boleto.GerarRemessaStream(7, buffer);
    QStringList l = QString::fromLatin1(buffer.data()).split(QStringLiteral("\r\n"));
    l.removeLast();
    return l;
}

QString Col(const QString& linha, int de, int ate)
{
    return linha.mid(de - 1, ate - de + 1);
}

} // namespace

TEST(BancoCaixa, Cnab400Remittance)
{
    TDODaBoleto boleto;
    Caixa(boleto);
    TDODaTitulo& t = Titulo(boleto, "RG", false, "1", 150.00);
    t.Mensagem << QStringLiteral("Não receber após o vencimento");
    t.Sacado().Email = QStringLiteral("joao@example.com");
    t.Sacado().NomeSacado = QStringLiteral("joão");
    t.Sacado().CNPJCPF = QStringLiteral("123.456.789-09");
    t.Sacado().Pessoa = TDODaPessoa::pFisica;
    t.EspecieDoc = QStringLiteral("dm");
    t.PercentualMulta = 2;
    t.SetDataProtesto(QDate(2024, 4, 10));
    QStringList l = Remessa400(boleto);
    ASSERT_EQ(l.size(), 5);
    for (int i = 0; i < l.size(); ++i) {
        EXPECT_EQ(l.at(i).size(), 400);
        EXPECT_EQ(Col(l.at(i), 395, 400), QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0')));
    }
    EXPECT_EQ(Col(l.at(0), 1, 37), QStringLiteral("01REMESSA01COBRANCA       1234123456 "));
    EXPECT_EQ(Col(l.at(0), 95, 103), QStringLiteral("050324   "));
    EXPECT_EQ(Col(l.at(0), 390, 394), QStringLiteral("00007"));
    const QString d = l.at(1);
    EXPECT_EQ(Col(d, 1, 31), QStringLiteral("10211222333000181123412345620") + QStringLiteral("00"));
    EXPECT_EQ(Col(d, 57, 73), QStringLiteral("14000000000000001"));
    EXPECT_EQ(Col(d, 109, 110), QStringLiteral("01"));
    EXPECT_EQ(Col(d, 148, 149), QStringLiteral("00")); // "dm" is not "DM"
    EXPECT_EQ(Col(d, 157, 160), QStringLiteral("0100"));
    EXPECT_EQ(Col(d, 392, 394), QStringLiteral("051"));
    EXPECT_EQ(Col(d, 358, 367), QStringLiteral("0000000300"));
    EXPECT_EQ(Col(d, 235, 238), QStringLiteral("JOÃO"));
    EXPECT_EQ(t.Instrucao1, QStringLiteral("01"));
    EXPECT_EQ(Col(l.at(2), 1, 1), QStringLiteral("2"));
    EXPECT_EQ(Col(l.at(2), 143, 182), QStringLiteral("NÃO RECEBER APÓS O VENCIMENTO           "));
    EXPECT_EQ(Col(l.at(3), 1, 28), QStringLiteral("302000123456789091234123456") + QStringLiteral("0"));
    EXPECT_EQ(Col(l.at(3), 54, 69), QStringLiteral("JOAO@EXAMPLE.COM"));
    EXPECT_EQ(Col(l.at(4), 1, 394), QStringLiteral("9") + QString(393, u' '));

    // Issued by the bank: modality 11 and no nosso número; no protest nor write-off: "02" and 99 days.
    t.EmissaoBanco = true;
    t.EspecieDoc = QStringLiteral("DM");
    t.SetDataProtesto(QDate());
    t.Mensagem.clear();
    t.Sacado().Email.clear();
    l = Remessa400(boleto);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(Col(l.at(1), 57, 73), QStringLiteral("11") + QString(15, u'0'));
    EXPECT_EQ(Col(l.at(1), 148, 149), QStringLiteral("01"));
    EXPECT_EQ(Col(l.at(1), 157, 158), QStringLiteral("02"));
    EXPECT_EQ(Col(l.at(1), 392, 393), QStringLiteral("99"));

    // Seven-character beneficiary code: "000" and the code, "007" in the header.
    TDODaBoleto sete;
    TDODaCaixaEconomica& c7 = Caixa(sete);
    c7.LayoutVersaoArquivo = 7;
    sete.Cedente().CodigoCedente = QStringLiteral("1234567");
    Titulo(sete, "SR", false, "5", 1);
    l = Remessa400(sete);
    EXPECT_EQ(Col(l.at(0), 101, 103), QStringLiteral("007"));
    EXPECT_EQ(Col(l.at(1), 18, 27), QStringLiteral("0001234567"));

    // A carteira the bank does not have fails before anything is written or changed.
    TDODaBoleto errado;
    Caixa(errado);
    TDODaTitulo& e = Titulo(errado, "RG", false, "1", 1);
    e.SetCarteira(QStringLiteral("XX"));
    QStringList linhas;
    EXPECT_THROW(errado.Banco().BancoClass().GerarDetalheRemessaCNAB400(e, linhas), platform::Exception);
    EXPECT_TRUE(linhas.isEmpty());
    EXPECT_TRUE(e.Instrucao1.isEmpty());
}

TEST(BancoCaixa, CodeBookFollowsTheLayout)
{
    TDODaBoleto boleto;
    TDODaCaixaEconomica& c = Caixa(boleto);
    const struct {
        TDODaLayoutRemessa layout;
        int codigo;
        T tipo;
        const char* volta; // code the kind gives back
        const char* texto;
    } ocorrencias[] = {
        {TDODaLayoutRemessa::c240, 6, T::toRetornoLiquidado, "06", "06-Liquidação"},
        {TDODaLayoutRemessa::c400, 21, T::toRetornoLiquidado, "21", "21-Liquidação"},
        {TDODaLayoutRemessa::c240, 27, T::toRetornoAlteracaoUsoCedente, "27", "27-Confirmação do Pedido de Alteração de Outros Dados"},
        {TDODaLayoutRemessa::c400, 6, T::toRetornoAlteracaoUsoCedente, "06", "06-Uso da Empresa Alterado"},
        {TDODaLayoutRemessa::c240, 17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, "", ""},
        {TDODaLayoutRemessa::c400, 51, T::toRetornoTituloDDAReconhecidoPagador, "", ""},
        {TDODaLayoutRemessa::c240, 51, T::toRetornoTituloDDAReconhecidoPagador, "51", "51-Título DDA Reconhecido pelo Sacado"},
        {TDODaLayoutRemessa::c240, 10, T::toTipoOcorrenciaNenhum, "", ""},
        {TDODaLayoutRemessa::c400, 24, T::toTipoOcorrenciaNenhum, "", ""},
        {TDODaLayoutRemessa::c400, 99, T::toRetornoRegistroRecusado, "99", "99-Rejeição do Título"},
    };
    for (const auto& o : ocorrencias) {
        SCOPED_TRACE(o.codigo);
        boleto.LayoutRemessa = o.layout;
        EXPECT_EQ(c.CodigoParaTipoOcorrencia(o.codigo), o.tipo);
        EXPECT_EQ(c.TipoOcorrenciaParaCodigo(o.tipo), QLatin1String(o.volta));
        EXPECT_EQ(c.DescricaoTipoOcorrencia(o.tipo), QString::fromUtf8(o.texto));
    }

    const struct {
        TDODaLayoutRemessa layout;
        T tipo;
        int motivo;
        const char* texto;
    } motivos[] = {
        {TDODaLayoutRemessa::c240, T::toRetornoLiquidado, 5, "05-Compensação Convencional"},
        {TDODaLayoutRemessa::c400, T::toRetornoLiquidado, 5, "05 - Outros Motivos"},
        {TDODaLayoutRemessa::c240, T::toRetornoLiquidado, 1, "01 - Outros Motivos"},
        {TDODaLayoutRemessa::c240, T::toRetornoRegistroRecusado, 72, "72-Lote de serviço inválido"},
        {TDODaLayoutRemessa::c400, T::toRetornoRegistroRecusado, 72, ""},
        {TDODaLayoutRemessa::c400, T::toRetornoRegistroRecusado, 5, "Código da Remessa Inválido"},
        {TDODaLayoutRemessa::c400, T::toRetornoRegistroRecusado, 57, "Identificacao inválida da empresa na CAIXA"},
        {TDODaLayoutRemessa::c400, T::toRetornoRegistroRecusado, 53, "“USO DA EMPRESA” obrigatório"},
        {TDODaLayoutRemessa::c240, T::toRetornoRegistroRecusado, 100, "10 - Outros Motivos"},
        {TDODaLayoutRemessa::c240, T::toRetornoRegistroRecusado, 60,
         "60-Movimento para Título Não Cadastrado. Erro genérico para as situações:\r\n\"Cedente não cadastrado\" ou\r\n"
         "\"Agência Cedente não cadastrada ou desativada\""},
        {TDODaLayoutRemessa::c240, T::toRetornoDebitoTarifas, 45, "45-Emissão de 2ª via de Bloqueto Cobrança Registrada"},
        {TDODaLayoutRemessa::c240, T::toRetornoDebitoTarifas, 22, "22 - Outros Motivos"},
        {TDODaLayoutRemessa::c400, T::toRetornoDebitoTarifas, 3, ""},
        {TDODaLayoutRemessa::c400, T::toRetornoTarifaDeManutencaoDeTitulosVencidos, 10, "10-Alt de dados c/ emissão / emissão de bloqueto"},
        {TDODaLayoutRemessa::c400, T::toRetornoTarifaDeManutencaoDeTitulosVencidos, 13, ""},
        {TDODaLayoutRemessa::c240, T::toRetornoProtestoSustado, 1, ""},
    };
    for (const auto& m : motivos) {
        SCOPED_TRACE(m.motivo);
        boleto.LayoutRemessa = m.layout;
        EXPECT_EQ(c.DescricaoMotivoRejeicao(m.tipo, m.motivo), QString::fromUtf8(m.texto));
    }
    EXPECT_EQ(TDODaCaixaEconomica::DescricaoCodigoLiquidacao(5), QStringLiteral("Compensação Convencional"));
    EXPECT_EQ(TDODaCaixaEconomica::DescricaoCodigoLiquidacao(0), QString());
    EXPECT_EQ(TDODaCaixaEconomica::DescricaoCodigoLiquidacao(15), QString());

    // Remittance codes, the same in both layouts.
    EXPECT_EQ(c.CodigoParaTipoOcorrenciaRemessa(3), T::toRemessaRegistrar);
    EXPECT_EQ(c.CodigoParaTipoOcorrenciaRemessa(48), T::toRemessaAlterarValorMinimo);
    EXPECT_EQ(c.TipoOcorrenciaRemessaParaCodigo(T::toRemessaAlterarValorMinimo), QStringLiteral("01"));
    EXPECT_EQ(c.TipoOcorrenciaRemessaParaCodigo(T::toRemessaAlterarPrazoDevolucao), QStringLiteral("31"));
}

namespace {

QString Header240(const QString& versao = QStringLiteral("050"))
{
    QString h(240, u' ');
    Put(h, 1, QStringLiteral("10400000"));
    Put(h, 18, QStringLiteral("2"));
    Put(h, 19, QStringLiteral("11222333000181"));
    Put(h, 53, QStringLiteral("01234"));
    Put(h, 58, QStringLiteral("01234560"));
    Put(h, 73, QStringLiteral("PADARIA"));
    Put(h, 143, QStringLiteral("2"));
    Put(h, 158, QStringLiteral("000042"));
    Put(h, 164, versao);
    return h;
}

QString Lote240()
{
    QString l(240, u' ');
    Put(l, 1, QStringLiteral("10400011"));
    Put(l, 18, QStringLiteral("2"));
    Put(l, 19, QStringLiteral("011222333000181"));
    Put(l, 192, QStringLiteral("0503202406032024"));
    return l;
}

QString Segmento(const QString& tipo, const QString& codigo)
{
    QString l(240, u' ');
    Put(l, 1, QStringLiteral("10400013"));
    Put(l, 14, tipo);
    Put(l, 16, codigo);
    return l;
}

QString T240(const QString& codigo, const QString& canal, const QString& nosso = QStringLiteral("000000000000001"))
{
    QString l = Segmento(QStringLiteral("T"), codigo);
    Put(l, 40, QStringLiteral("14") + nosso);
    Put(l, 59, QStringLiteral("NF-1       "));
    Put(l, 74, QStringLiteral("05042024"));
    Put(l, 82, QStringLiteral("000000000010000"));
    Put(l, 97, QStringLiteral("00001234"));
    Put(l, 106, QStringLiteral("PED-1"));
    Put(l, 133, QStringLiteral("2033000167000101"));
    Put(l, 149, QStringLiteral("COMERCIO"));
    Put(l, 199, QStringLiteral("000000000000250"));
    Put(l, 214, canal);
    return l;
}

QStringList Retorno240(const QStringList& detalhes)
{
    QString lt(240, u' ');
    Put(lt, 1, QStringLiteral("10400015"));
    QString at(240, u' ');
    Put(at, 1, QStringLiteral("10499999"));
    return QStringList{Header240(), Lote240()} + detalhes + QStringList{lt, at};
}

} // namespace

TEST(BancoCaixa, Cnab240ReturnReadsSegmentsTUW)
{
    TDODaBoleto boleto;
    TDODaCaixaEconomica& c = Caixa(boleto);
    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    QString u = Segmento(QStringLiteral("U"), QStringLiteral("06"));
    Put(u, 18, QStringLiteral("000000000000150"));
    Put(u, 78, QStringLiteral("000000000010150000000000009900"));
    Put(u, 138, QStringLiteral("0604202400000000"));
    QString w = Segmento(QStringLiteral("W"), QStringLiteral("28"));
    Put(w, 29, QStringLiteral("03"));
    QString w23 = Segmento(QStringLiteral("W"), QStringLiteral("23"));
    Put(w23, 29, QStringLiteral("03"));
    c.LerArquivoRetornoCNAB240(Retorno240({u, T240(QStringLiteral("06"), QStringLiteral("0502")), w, u,
                                           T240(QStringLiteral("03"), QStringLiteral("08"), QStringLiteral("000000000000002")),
                                           w23, T240(QStringLiteral("09"), QStringLiteral("00"))}));
    EXPECT_EQ(boleto.NumeroArquivo, 42);
    EXPECT_EQ(boleto.DataArquivo, QDate(2024, 3, 5));
    EXPECT_EQ(boleto.DataCreditoLanc, QDate(2024, 3, 6));
    ASSERT_EQ(boleto.ListadeBoletosCount(), 3);

    TDODaTitulo& pago = boleto.ListadeBoletos(0);
    EXPECT_EQ(pago.OcorrenciaOriginal().Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(pago.Carteira(), QStringLiteral("RG"));
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("000000000000001"));
    EXPECT_EQ(pago.Vencimento(), QDate(2024, 4, 5));
    EXPECT_EQ(pago.ValorDocumento(), platform::Currency(100));
    EXPECT_EQ(pago.Liquidacao().Banco, 104); // "000" is the Caixa itself
    EXPECT_EQ(pago.Liquidacao().Agencia, QStringLiteral("01234"));
    EXPECT_EQ(pago.Liquidacao().FormaPagto, QStringLiteral("Cheque"));
    EXPECT_EQ(pago.CodigoLiquidacao, QStringLiteral("05"));
    EXPECT_EQ(pago.CodigoLiquidacaoDescricao, QStringLiteral("Compensação Convencional"));
    EXPECT_EQ(pago.Sacado().Pessoa, TDODaPessoa::pJuridica);
    EXPECT_EQ(pago.ValorDespesaCobranca, platform::Currency(2.5));
    // The segment U after a segment W still fills the slip of the last T; the U before any T is ignored.
    EXPECT_EQ(pago.ValorPago, platform::Currency(101.5));
    EXPECT_EQ(pago.ValorRecebido, platform::Currency(99));
    EXPECT_DOUBLE_EQ(pago.ValorMoraJuros, 1.5);
    EXPECT_EQ(pago.DataOcorrencia, QDate(2024, 4, 6));
    EXPECT_FALSE(pago.DataCredito.isValid());
    EXPECT_EQ(pago.MotivoRejeicaoComando, QStringList{QStringLiteral("03")});
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("03-Tarifa de Sustação")});

    TDODaTitulo& recusado = boleto.ListadeBoletos(1);
    EXPECT_EQ(recusado.OcorrenciaOriginal().Tipo, T::toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.MotivoRejeicaoComando, (QStringList{QStringLiteral("8"), QStringLiteral("03")}));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("08-Nosso Número Inválido"), QStringLiteral("03")}));
    EXPECT_TRUE(recusado.CodigoLiquidacao.isEmpty());

    TDODaTitulo& baixado = boleto.ListadeBoletos(2);
    EXPECT_EQ(baixado.CodigoLiquidacao, QStringLiteral("00"));
    EXPECT_TRUE(baixado.CodigoLiquidacaoDescricao.isEmpty());
    EXPECT_TRUE(baixado.MotivoRejeicaoComando.isEmpty());

    // Version "047": the account has six digits and its digit in column 65.
    boleto.LeCedenteRetorno = true;
    QStringList v47 = Retorno240({});
    v47[0] = Header240(QStringLiteral("047"));
    Put(v47[0], 59, QStringLiteral("6543217"));
    c.LerArquivoRetornoCNAB240(v47);
    EXPECT_EQ(boleto.Cedente().CodigoCedente, QStringLiteral("6543217"));
    EXPECT_EQ(boleto.Cedente().ContaDigito, QStringLiteral("7"));
    EXPECT_EQ(boleto.Cedente().CNPJCPF(), QStringLiteral("11.222.333/0001-81"));
}

TEST(BancoCaixa, ReturnFilesRefusedOrFailed)
{
    TDODaBoleto boleto;
    TDODaCaixaEconomica& c = Caixa(boleto);
    boleto.NomeArqRetorno = QStringLiteral("RET.TXT");
    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    QStringList outro = Retorno240({});
    Put(outro[0], 1, QStringLiteral("237"));
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { c.LerArquivoRetornoCNAB240(outro); }),
              QStringLiteral("RET.TXTnão é um arquivo de retorno do Caixa Economica Federal"));
    QStringList cortado = Retorno240({T240(QStringLiteral("06"), QStringLiteral("05"))});
    cortado.removeLast();
    cortado.removeLast();
    EXPECT_TRUE(MessageOf<EDODaBoleto>([&] { c.LerArquivoRetornoCNAB240(cortado); }).startsWith(QStringLiteral("RET.TXT")));
    QString w = Segmento(QStringLiteral("W"), QStringLiteral("28"));
    Put(w, 29, QStringLiteral("0X"));
    EXPECT_EQ(MessageOf<platform::Exception>([&] {
                  c.LerArquivoRetornoCNAB240(Retorno240({T240(QStringLiteral("06"), QStringLiteral("05")), w}));
              }),
              QStringLiteral("'0X' is not a valid integer value"));
    QString modalidade = T240(QStringLiteral("06"), QStringLiteral("05"));
    Put(modalidade, 40, QStringLiteral("12"));
    EXPECT_THROW(c.LerArquivoRetornoCNAB240(Retorno240({modalidade})), platform::Exception);

    // Through the component: a file that fails leaves the slips the component held.
    boleto.LimparListadeBoletos();
    boleto.AdicionarTitulo().SeuNumero = QStringLiteral("ANTES");
    const QByteArray bytes = doda::teste::FecharRetorno(Retorno240({modalidade})).join(QStringLiteral("\r\n")).toLatin1();
    QBuffer b;
    b.setData(bytes);
    b.open(QIODevice::ReadOnly);
    EXPECT_THROW(boleto.LerRetorno(&b), platform::Exception);
    ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
    EXPECT_EQ(boleto.ListadeBoletos(0).SeuNumero, QStringLiteral("ANTES"));
}

namespace {

QString Header400()
{
    QString h(400, u' ');
    Put(h, 1, QStringLiteral("02RETORNO01COBRANCA"));
    Put(h, 27, QStringLiteral("1234123456"));
    Put(h, 47, QStringLiteral("PADARIA"));
    Put(h, 77, QStringLiteral("104C ECON FEDERAL"));
    Put(h, 95, QStringLiteral("050324"));
    Put(h, 390, QStringLiteral("00009000001"));
    return h;
}

QString Detalhe400(const QString& registro, const QString& codigo, const QString& motivo)
{
    QString l(400, u' ');
    Put(l, 1, registro);
    Put(l, 32, QStringLiteral("PED-1"));
    Put(l, 57, QStringLiteral("24000000000012345"));
    Put(l, 80, motivo);
    Put(l, 109, codigo + QStringLiteral("060424NF-1      "));
    Put(l, 147, QStringLiteral("0504240000000010000"));
    Put(l, 176, QStringLiteral("0000000000250"));
    Put(l, 254, QStringLiteral("0000000009750"));
    Put(l, 294, QStringLiteral("080424"));
    return l;
}

QString Trailer400()
{
    QString t(400, u' ');
    Put(t, 1, QStringLiteral("9"));
    return t;
}

} // namespace

TEST(BancoCaixa, Cnab400ReturnReadsDetailsAndKeepsTheWidth)
{
    TDODaBoleto boleto;
    TDODaCaixaEconomica& c = Caixa(boleto);
    boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
    c.TamanhoMaximoNossoNum = 12;
    QString zeros = Detalhe400(QStringLiteral("7"), QStringLiteral("21"), QStringLiteral("  "));
    Put(zeros, 147, QStringLiteral("000000"));
    Put(zeros, 294, QStringLiteral("000000"));
    c.LerArquivoRetornoCNAB400({Header400(), Detalhe400(QStringLiteral("1"), QStringLiteral("99"), QStringLiteral("05")),
                                Detalhe400(QStringLiteral("2"), QStringLiteral("21"), QStringLiteral("  ")), zeros,
                                Detalhe400(QStringLiteral("1"), QStringLiteral("99"), QStringLiteral("72")), Trailer400()});
    EXPECT_EQ(c.TamanhoMaximoNossoNum, 12);
    EXPECT_EQ(boleto.NumeroArquivo, 9);
    EXPECT_EQ(boleto.DataArquivo, QDate(2024, 3, 5));
    ASSERT_EQ(boleto.ListadeBoletosCount(), 3); // the record "2" is skipped

    TDODaTitulo& r = boleto.ListadeBoletos(0);
    EXPECT_EQ(r.OcorrenciaOriginal().Tipo, T::toRetornoRegistroRecusado);
    EXPECT_EQ(r.MotivoRejeicaoComando, QStringList{QStringLiteral("5")});
    EXPECT_EQ(r.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("Código da Remessa Inválido")});
    EXPECT_EQ(r.Carteira(), QStringLiteral("SR"));
    EXPECT_EQ(r.NossoNumero(), QStringLiteral("000000000012345"));
    EXPECT_EQ(r.SeuNumero.trimmed(), QStringLiteral("PED-1"));
    EXPECT_EQ(r.NumeroDocumento, QStringLiteral("NF-1      "));
    EXPECT_EQ(r.DataOcorrencia, QDate(2024, 4, 6));
    EXPECT_EQ(r.Vencimento(), QDate(2024, 4, 5));
    EXPECT_EQ(r.ValorDocumento(), platform::Currency(100));
    EXPECT_EQ(r.ValorDespesaCobranca, platform::Currency(2.5));
    EXPECT_EQ(r.ValorRecebido, platform::Currency(97.5));
    EXPECT_EQ(r.DataCredito, QDate(2024, 4, 8));

    TDODaTitulo& liquidado = boleto.ListadeBoletos(1);
    EXPECT_EQ(liquidado.OcorrenciaOriginal().Tipo, T::toRetornoLiquidado);
    EXPECT_TRUE(liquidado.MotivoRejeicaoComando.isEmpty());
    EXPECT_FALSE(liquidado.Vencimento().isValid());
    EXPECT_FALSE(liquidado.DataCredito.isValid());

    EXPECT_EQ(boleto.ListadeBoletos(2).MotivoRejeicaoComando, QStringList{QStringLiteral("72")});
    EXPECT_EQ(boleto.ListadeBoletos(2).DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("72")});

    // Refused files: another bank, no trailer, another beneficiary; the width comes back each time.
    boleto.NomeArqRetorno = QStringLiteral("RET.TXT");
    QString outro = Header400();
    Put(outro, 77, QStringLiteral("237"));
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { c.LerArquivoRetornoCNAB400({outro, Trailer400()}); }),
              QStringLiteral("RET.TXTnão é um arquivo de retorno do Caixa Economica Federal"));
    EXPECT_TRUE(MessageOf<EDODaBoleto>([&] {
                    c.LerArquivoRetornoCNAB400({Header400(), Detalhe400(QStringLiteral("1"), QStringLiteral("21"), QString())});
                }).startsWith(QStringLiteral("RET.TXT")));
    boleto.Cedente().CodigoCedente = QStringLiteral("654321");
    EXPECT_THROW(c.LerArquivoRetornoCNAB400({Header400(), Trailer400()}), EDODaBoleto);
    EXPECT_EQ(c.TamanhoMaximoNossoNum, 12);
    EXPECT_EQ(boleto.ListadeBoletosCount(), 3);
}
