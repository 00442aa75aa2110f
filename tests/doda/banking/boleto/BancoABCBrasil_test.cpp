// Banco ABC Brasil (246): the modulo-10 digit over agency, carteira and nosso número, the free
// field, the CNAB 240 segments and batch totals, the CNAB 400 records, both return readers and the
// code tables that refuse a kind the bank has no code for.
#include "doda/banking/banks/DODaBancoABCBrasil.h"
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

TDODaBancoABCBrasil& ABC(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBancoABCBrasil);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Loja Exemplo");
    c.TipoInscricao = TDODaPessoaCedente::pJuridica;
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    c.SetAgencia(QStringLiteral("1234"));
    c.AgenciaDigito = QStringLiteral("5");
    c.SetConta(QStringLiteral("12345678"));
    c.ContaDigito = QStringLiteral("9");
    c.Convenio = QStringLiteral("CONV1");
    c.Modalidade = QStringLiteral("7");
    c.Operacao = QStringLiteral("1234567");
    c.CodigoCedente = QStringLiteral("4321");
    c.CodigoTransmissao = QStringLiteral("TRANS01");
    boleto.Relogio = [] { return QDateTime(QDate(2025, 3, 10), QTime(8, 30, 5)); };
    return dynamic_cast<TDODaBancoABCBrasil&>(boleto.Banco().BancoClass());
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const char* carteira = "110", const char* nosso = "12345")
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QLatin1String(carteira));
    t.SetNossoNumero(QLatin1String(nosso));
    t.SetVencimento(QDate(2025, 4, 10));
    t.DataDocumento = QDate(2025, 3, 10);
    t.SetValorDocumento(platform::Currency::FromString(QStringLiteral("150.50"), u'.'));
    t.SeuNumero = QStringLiteral("PED-1");
    t.Sacado().Pessoa = TDODaPessoa::pFisica;
    t.Sacado().NomeSacado = QStringLiteral("Maria Souza");
    t.Sacado().CNPJCPF = QStringLiteral("987.654.321-00");
    t.Sacado().CEP = QStringLiteral("88500-120");
    return t;
}

void NotaFiscal(TDODaTitulo& t, const char* numero, const char* valor)
{
    TDODaDadosNFe& n = t.ListaDadosNFe().New();
    n.NumNFe = QLatin1String(numero);
    n.ValorNFe = platform::Currency::FromString(QLatin1String(valor), u'.');
    n.EmissaoNFe = QDate(2025, 3, 1);
    n.ChaveNFe = QString(44, u'3');
}

QStringList Remessa(TDODaBoleto& boleto, TDODaLayoutRemessa layout, int numero = 7)
{
    boleto.LayoutRemessa = layout;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    boleto.GerarRemessaStream(numero, buffer);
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

// A CNAB 240 return: file header of the beneficiary, one T/U pair per call, trailers.
QStringList Retorno240(const QStringList& detalhes, const QString& documento = QStringLiteral("11222333000181"))
{
    QString h = Linha(240);
    Put(h, 1, QStringLiteral("24600000"));
    Put(h, 18, QStringLiteral("2"));
    Put(h, 19, documento);
    Put(h, 33, QStringLiteral("CONV-ARQ"));
    Put(h, 73, QStringLiteral("NOME DO ARQUIVO"));
    Put(h, 143, QStringLiteral("2"));
    Put(h, 144, QStringLiteral("11032025"));
    Put(h, 158, QStringLiteral("000042"));
    QString lote = Linha(240);
    Put(lote, 1, QStringLiteral("24600011R"));
    QString tl = Linha(240);
    Put(tl, 1, QStringLiteral("24600015"));
    QString ta = Linha(240);
    Put(ta, 1, QStringLiteral("24699999"));
    return QStringList{h, lote} + detalhes + QStringList{tl, ta};
}

QString SegmentoT(const char* ocorrencia, const char* nosso, const char* motivos)
{
    QString t = Linha(240);
    Put(t, 1, QStringLiteral("24600013"));
    Put(t, 14, QStringLiteral("T"));
    Put(t, 16, QLatin1String(ocorrencia));
    Put(t, 47, QLatin1String(nosso));
    Put(t, 58, QStringLiteral("1"));
    Put(t, 59, QStringLiteral("PED-9"));
    Put(t, 74, QStringLiteral("10042025"));
    Put(t, 82, QStringLiteral("000000000015050"));
    Put(t, 133, QStringLiteral("1"));
    Put(t, 134, QStringLiteral("98765432100"));
    Put(t, 149, QStringLiteral("MARIA SOUZA"));
    Put(t, 199, QStringLiteral("000000000000250"));
    Put(t, 214, QLatin1String(motivos));
    return t;
}

QString SegmentoU()
{
    QString u = Linha(240);
    Put(u, 1, QStringLiteral("24600013"));
    Put(u, 14, QStringLiteral("U"));
    Put(u, 18, QStringLiteral("000000000000120"));
    Put(u, 78, QStringLiteral("000000000015170"));
    Put(u, 138, QStringLiteral("1204202514042025"));
    return u;
}

} // namespace

TEST(BancoABCBrasil, CheckDigitFreeFieldAndPrintedTexts)
{
    TDODaBoleto boleto;
    TDODaBancoABCBrasil& l = ABC(boleto);
    TDODaTitulo& t = Titulo(boleto);
    // 1234 110 0000012345: modulo 10 with weights 2 and 1 from the right sums 32, digit 8.
    EXPECT_EQ(l.CalcularDigitoNossoNumero(t), QStringLiteral("8"));
    EXPECT_EQ(l.NossoNumeroFormatado(t), QStringLiteral("12345/110/0000012345-8"));
    EXPECT_EQ(l.AgenciaCodigoCedenteFormatado(t), QStringLiteral("12345/4321"));
    EXPECT_EQ(l.MontarCampoLivre(t), QStringLiteral("1234110123456700000123458"));
    EXPECT_EQ(boleto.Banco().LocalPagamento(), QStringLiteral("Pagavel em toda rede bancaria"));
    const QString codigo = boleto.Banco().CodigoBarras44(t);
    EXPECT_EQ(codigo.left(3), QStringLiteral("246"));
    EXPECT_EQ(codigo.right(25), l.MontarCampoLivre(t));
    // A sum that is a multiple of ten gives 0, not 10.
    boleto.Cedente().SetAgencia(QStringLiteral("0000"));
    TDODaTitulo& zero = Titulo(boleto, "000", "0");
    EXPECT_EQ(l.CalcularDigitoNossoNumero(zero), QStringLiteral("0"));
}

TEST(BancoABCBrasil, Cnab240SegmentsCountersAndInvoices)
{
    TDODaBoleto boleto;
    ABC(boleto);
    boleto.Cedente().ResponEmissao = TDODaResponEmissao::tbBancoEmite;
    Titulo(boleto); // no message, no invoice
    TDODaTitulo& t2 = Titulo(boleto, "110", "2");
    t2.CaracTitulo = TDODaCaracTitulo::tcDescontada;
    t2.Mensagem = QStringList{QStringLiteral("Linha um"), QStringLiteral("Linha dois"), QStringLiteral("Linha três")};
    t2.PercentualMulta = 2;
    t2.DataMulta = QDate(2025, 4, 11);
    t2.SeuNumero = QStringLiteral("0123456789ABCDEFGHIJ");
    NotaFiscal(t2, "NF1", "10.00");
    NotaFiscal(t2, "NF2", "20.00");
    NotaFiscal(t2, "NF3", "30.00");
    const QStringList l = Remessa(boleto, TDODaLayoutRemessa::c240, 7);
    // Header pair, 4 + 5 segments, trailer pair.
    ASSERT_EQ(l.size(), 13);
    for (const QString& linha : l)
        ASSERT_EQ(linha.size(), 240) << linha.toStdString();
    EXPECT_EQ(Col(l[0], 1, 8), QStringLiteral("24600000"));
    EXPECT_EQ(Col(l[0], 19, 32), QStringLiteral("11222333000181"));
    EXPECT_EQ(Col(l[0], 73, 102).trimmed(), QStringLiteral("LOJA EXEMPLO"));
    EXPECT_EQ(Col(l[0], 144, 163), QStringLiteral("10032025083005000007"));
    EXPECT_EQ(Col(l[1], 184, 191), QStringLiteral("00000007"));

    // Title 1: P Q R S, the message area of S all blanks.
    EXPECT_EQ(Col(l[2], 9, 17), QStringLiteral("00001P 01"));
    EXPECT_EQ(Col(l[2], 44, 58), QStringLiteral("007000001234581"));
    EXPECT_EQ(Col(l[2], 221, 229), QStringLiteral("3002000" "09"));
    EXPECT_EQ(Col(l[5], 9, 14), QStringLiteral("00004S"));
    EXPECT_EQ(Col(l[5], 21, 160), QString(140, u' '));
    // Title 2: a descontada title, its fine with four decimals, two message lines, Seu número cut to 15.
    EXPECT_EQ(Col(l[6], 58, 58), QStringLiteral("4"));
    EXPECT_EQ(Col(l[6], 63, 77), QStringLiteral("0123456789ABCDE"));
    EXPECT_EQ(Col(l[8], 66, 89), QStringLiteral("211042025000000000020000"));
    EXPECT_EQ(Col(l[9], 21, 160), QStringLiteral("Linha um").leftJustified(70) + QStringLiteral("Linha dois").leftJustified(70));
    // Y-52 carries the first two invoices only.
    EXPECT_EQ(Col(l[10], 9, 19), QStringLiteral("00009Y 0152"));
    EXPECT_EQ(Col(l[10], 20, 49), QStringLiteral("NF1            000000000001000"));
    EXPECT_EQ(Col(l[10], 102, 131), QStringLiteral("NF2            000000000002000"));
    EXPECT_EQ(l[10].indexOf(QStringLiteral("NF3")), -1);
    // Batch trailer: 9 segments + 2, one simple title of 150.50, one descontada.
    EXPECT_EQ(Col(l[11], 18, 46), QStringLiteral("000011" "000001" "00000000000015050"));
    EXPECT_EQ(Col(l[11], 93, 115), QStringLiteral("00000100000000000015050"));
    EXPECT_EQ(Col(l[12], 18, 29), QStringLiteral("000001000013"));
    // The writer leaves the beneficiary as a registered, book-entry, self-issuing one.
    EXPECT_EQ(boleto.Cedente().ResponEmissao, TDODaResponEmissao::tbCliEmite);
    EXPECT_EQ(boleto.Cedente().TipoCarteira, TDODaTipoCarteira::tctRegistrada);
    EXPECT_EQ(boleto.Cedente().TipoDocumento, TDODaTipoDocumento::Escritural);

    // A second file starts its counters again.
    const QStringList outra = Remessa(boleto, TDODaLayoutRemessa::c240, 8);
    EXPECT_EQ(Col(outra[2], 9, 13), QStringLiteral("00001"));
}

TEST(BancoABCBrasil, Cnab240ProtestAndWriteOffCodes)
{
    const struct {
        int diasProtesto;
        const char *instrucao1, *instrucao2;
        int diasBaixa;
        const char* esperado; // columns 221-227
        const char* erro;
    } casos[] = {
        {0, "", "", 0, "3002000", nullptr},      // no protest: 3 and 00; write-off 2 without days
        {0, "9", "1", 0, "3001000", nullptr},    // no protest date: the instruction becomes 3
        {15, "", "", 30, "1152030", nullptr},    // protest 15 days after, write-off 30 days
        {15, "2", "3", 0, "2153000", nullptr},
        {120, "", "", 0, "1122000", nullptr},    // 120 days keep their first two digits
        {15, "5", "", 0, nullptr, "Código de protesto informado incorretamente!"},
        {0, "", "4", 0, nullptr, "Código de Baixa/Devolução informado incorretamente!"},
    };
    for (const auto& c : casos) {
        TDODaBoleto boleto;
        TDODaBancoABCBrasil& l = ABC(boleto);
        TDODaTitulo& t = Titulo(boleto);
        if (c.diasProtesto)
            t.SetDataProtesto(t.Vencimento().addDays(c.diasProtesto));
        if (c.diasBaixa)
            t.DataBaixa = t.Vencimento().addDays(c.diasBaixa);
        t.Instrucao1 = QLatin1String(c.instrucao1);
        t.Instrucao2 = QLatin1String(c.instrucao2);
        l.GerarHeaderRemessaCNAB240(1);
        if (c.erro) {
            EXPECT_EQ(MessageOf<platform::Exception>([&] { l.GerarDetalheRemessaCNAB240(t); }), QString::fromUtf8(c.erro));
            continue;
        }
        const QString p = l.GerarDetalheRemessaCNAB240(t).split(QStringLiteral("\r\n")).first();
        EXPECT_EQ(Col(p, 221, 227), QLatin1String(c.esperado)) << c.diasProtesto << c.instrucao1;
        EXPECT_EQ(t.Instrucao1, Col(p, 221, 221)); // stored back
        EXPECT_EQ(t.Instrucao2, Col(p, 224, 224));
    }
}

TEST(BancoABCBrasil, Cnab400DetailGuarantorMessageAndInvoiceRecords)
{
    TDODaBoleto boleto;
    ABC(boleto);
    TDODaTitulo& t = Titulo(boleto);
    t.PercentualMulta = 2;
    t.Mensagem = QStringList{QStringLiteral("Não receber após 30 dias")};
    TDODaSacadoAvalista& a = t.Sacado().SacadoAvalista();
    a.Pessoa = TDODaPessoa::pJuridica;
    a.CNPJCPF = QStringLiteral("33.000.167/0001-01");
    a.NomeAvalista = QStringLiteral("Avalista SA");
    a.CEP = QStringLiteral("01310-100");
    for (const char* n : {"N1", "N2", "N3", "N4"})
        NotaFiscal(t, n, "1.00");
    TDODaTitulo& sem = Titulo(boleto, "121", "3");
    sem.EspecieDoc = QStringLiteral("CHQ");
    Titulo(boleto, "109", "4");

    const QStringList l = Remessa(boleto, TDODaLayoutRemessa::c400);
    // header, detail + 5 + 2 + 4 4, detail, detail, trailer
    ASSERT_EQ(l.size(), 9);
    for (int i = 0; i < l.size(); ++i) {
        ASSERT_EQ(l[i].size(), 400) << i;
        EXPECT_EQ(Col(l[i], 395, 400).toInt(), i + 1);
    }
    EXPECT_EQ(Col(l[0], 27, 46).trimmed(), QStringLiteral("TRANS01"));
    // The guarantor replaces the beneficiary in columns 2-17.
    EXPECT_EQ(Col(l[1], 2, 17), QStringLiteral("0433000167000101"));
    EXPECT_EQ(Col(l[1], 90, 110), QStringLiteral("2000000002000001" "  401"));
    EXPECT_EQ(Col(l[1], 352, 381), QStringLiteral("Avalista SA").toUpper().rightJustified(30));
    EXPECT_EQ(Col(l[2], 1, 1), QStringLiteral("5"));
    EXPECT_EQ(Col(l[2], 122, 137), QStringLiteral("0433000167000101"));
    EXPECT_EQ(Col(l[2], 190, 197), QStringLiteral("01310100"));
    EXPECT_EQ(Col(l[3], 1, 2), QStringLiteral("20"));
    EXPECT_EQ(Col(l[3], 3, 71).trimmed(), QStringLiteral("NAO RECEBER APOS 30 DIAS"));
    // Three invoices a record; the fourth in a second record with two empty groups.
    EXPECT_EQ(Col(l[4], 1, 16), QStringLiteral("4N1             "));
    EXPECT_EQ(Col(l[4], 162, 176).trimmed(), QStringLiteral("N3"));
    EXPECT_EQ(Col(l[5], 2, 16).trimmed(), QStringLiteral("N4"));
    EXPECT_EQ(Col(l[5], 82, 161), QString(15, u' ') + QString(65, u'0'));
    // Carteira 121 gives 6, 109 gives 0; no fine: 0, zeros, 00; CHQ is 03.
    EXPECT_EQ(Col(l[6], 90, 110), QStringLiteral("00000000000000" "00  601"));
    EXPECT_EQ(Col(l[6], 148, 149), QStringLiteral("03"));
    EXPECT_EQ(Col(l[6], 2, 17), QStringLiteral("0211222333000181"));
    EXPECT_EQ(Col(l[7], 108, 108), QStringLiteral("0"));
    EXPECT_EQ(Col(l[8], 1, 1), QStringLiteral("9"));
}

TEST(BancoABCBrasil, Cnab240ReturnChecksTheBeneficiaryAndReadsMotives)
{
    TDODaBoleto boleto;
    ABC(boleto);
    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    Ler(boleto, Retorno240({SegmentoT("06", "0000012345", "04    00  "), SegmentoU(),
                            SegmentoT("37", "0000000002", "ABCD1234"), SegmentoT("03", "0000000003", "0109  00AZ")}));
    // Read without LeCedenteRetorno: the beneficiary stays as it was.
    EXPECT_EQ(boleto.Cedente().Nome, QStringLiteral("Loja Exemplo"));
    EXPECT_EQ(boleto.Cedente().CodigoCedente, QStringLiteral("4321"));
    EXPECT_EQ(boleto.NumeroArquivo, 42);
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 11));
    ASSERT_EQ(boleto.ListadeBoletosCount(), 3);
    TDODaTitulo& liquidado = boleto.ListadeBoletos(0);
    EXPECT_EQ(liquidado.OcorrenciaOriginal().Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(liquidado.MotivoRejeicaoComando, QStringList{QStringLiteral("04")});
    EXPECT_EQ(liquidado.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("Compensação Eletrônica")});
    EXPECT_EQ(liquidado.NossoNumero(), QStringLiteral("0000012345"));
    EXPECT_EQ(liquidado.Carteira(), QStringLiteral("001"));
    EXPECT_EQ(liquidado.ValorPago, platform::Currency::FromString(QStringLiteral("151.70"), u'.'));
    EXPECT_EQ(liquidado.ValorRecebido, liquidado.ValorPago);
    EXPECT_EQ(liquidado.DataCredito, QDate(2025, 4, 14));
    EXPECT_EQ(liquidado.Sacado().NomeSacado, QStringLiteral("MARIA SOUZA"));
    EXPECT_EQ(boleto.ListadeBoletos(1).OcorrenciaOriginal().Tipo, T::toRetornoTituloDDARecusadoCIP);
    EXPECT_EQ(boleto.ListadeBoletos(1).MotivoRejeicaoComando, QStringList{QStringLiteral("ABCD1234")});
    EXPECT_EQ(boleto.ListadeBoletos(2).MotivoRejeicaoComando,
              (QStringList{QStringLiteral("01"), QStringLiteral("09"), QStringLiteral("AZ")}));
    EXPECT_EQ(boleto.ListadeBoletos(2).DescricaoMotivoRejeicaoComando.at(2), QStringLiteral("SEU NÚMERO DUPLICADO"));

    // Another beneficiary's file is refused; with LeCedenteRetorno it is taken over.
    TDODaBoleto outro;
    ABC(outro);
    outro.LayoutRemessa = TDODaLayoutRemessa::c240;
    EXPECT_EQ(MessageOf<platform::Exception>(
                  [&] { Ler(outro, Retorno240({}, QStringLiteral("33000167000101"))); }),
              QStringLiteral("CNPJ\\CPF do arquivo inválido"));
    EXPECT_EQ(outro.Cedente().Nome, QStringLiteral("Loja Exemplo"));
    outro.LeCedenteRetorno = true;
    Ler(outro, Retorno240({}, QStringLiteral("33000167000101")));
    EXPECT_EQ(outro.Cedente().Nome, QStringLiteral("NOME DO ARQUIVO").leftJustified(30));
    EXPECT_EQ(outro.Cedente().CodigoCedente.trimmed(), QStringLiteral("CONV-ARQ"));
    EXPECT_EQ(outro.Cedente().CNPJCPF(), QStringLiteral("33.000.167/0001-01"));
}

TEST(BancoABCBrasil, Cnab400ReturnCodeCheckMotivesAndDates)
{
    TDODaBoleto boleto;
    ABC(boleto);
    QString h = Linha(400);
    Put(h, 1, QStringLiteral("02RETORNO01COBRANCA"));
    Put(h, 47, QStringLiteral("LOJA EXEMPLO"));
    Put(h, 77, QStringLiteral("246"));
    Put(h, 95, QStringLiteral("110325"));
    auto detalhe = [](const char* ocorrencia, const char* caracteristica, const char* vencimento) {
        QString d = Linha(400);
        Put(d, 1, QStringLiteral("102"));
        Put(d, 4, QStringLiteral("11222333000181"));
        Put(d, 18, QStringLiteral("4321"));
        Put(d, 38, QStringLiteral("PED-1"));
        Put(d, 63, QStringLiteral("0000012345"));
        Put(d, 83, QStringLiteral("110"));
        Put(d, 108, QLatin1String(caracteristica));
        Put(d, 109, QLatin1String(ocorrencia));
        Put(d, 111, QStringLiteral("120425"));
        Put(d, 147, QLatin1String(vencimento));
        Put(d, 153, QStringLiteral("0000000015050"));
        Put(d, 174, QStringLiteral("12"));
        Put(d, 378, QStringLiteral("01  00"));
        Put(d, 386, QStringLiteral("140425"));
        return d;
    };
    QString trailer = Linha(400);
    Put(trailer, 1, QStringLiteral("9"));
    Ler(boleto, {h, detalhe("03", "2", "100425"), detalhe("06", "1", "000000"), trailer});
    ASSERT_EQ(boleto.ListadeBoletosCount(), 2);
    TDODaTitulo& recusado = boleto.ListadeBoletos(0);
    EXPECT_EQ(recusado.OcorrenciaOriginal().Tipo, T::toRetornoRegistroRecusado);
    // The codes are not trimmed: the blank one is kept, with no text; 00 is skipped.
    EXPECT_EQ(recusado.MotivoRejeicaoComando, (QStringList{QStringLiteral("01"), QStringLiteral("  ")}));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando, (QStringList{QStringLiteral("BANCO INVÁLIDO"), QString()}));
    EXPECT_EQ(recusado.CaracTitulo, TDODaCaracTitulo::tcVinculada);
    EXPECT_EQ(recusado.EspecieDoc, QStringLiteral("DS"));
    EXPECT_EQ(recusado.Vencimento(), QDate(2025, 4, 10));
    EXPECT_EQ(recusado.DataCredito, QDate(2025, 4, 14));
    // A settlement has no motives read; a due date of zeros leaves the new slip's (none).
    EXPECT_TRUE(boleto.ListadeBoletos(1).MotivoRejeicaoComando.isEmpty());
    EXPECT_FALSE(boleto.ListadeBoletos(1).Vencimento().isValid());

    // Another beneficiary code; a characteristic that is not a digit.
    boleto.Cedente().CodigoCedente = QStringLiteral("9999");
    EXPECT_EQ(MessageOf<platform::Exception>([&] { Ler(boleto, {h, detalhe("02", "1", "100425"), trailer}); }),
              QStringLiteral("O Código de cedente do arquivo 4321                 não é o mesmo do componente 9999."));
    EXPECT_EQ(boleto.ListadeBoletosCount(), 2); // the list read before is kept
    boleto.Cedente().CodigoCedente = QStringLiteral("4321");
    EXPECT_EQ(MessageOf<platform::Exception>([&] { Ler(boleto, {h, detalhe("02", "X", "100425"), trailer}); }),
              QStringLiteral("'X' is not a valid integer value"));
    // A file cut before its trailer is refused by name.
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { Ler(boleto, {h, detalhe("02", "1", "100425")}); }),
              QStringLiteral("retorno.ret: a última linha não é o trailer do arquivo de retorno"));
    EXPECT_EQ(boleto.ListadeBoletosCount(), 2);
}

TEST(BancoABCBrasil, CodeTablesFollowTheLayoutAndRefuseKindsWithoutCode)
{
    TDODaBoleto boleto;
    TDODaBancoABCBrasil& l = ABC(boleto);
    const struct {
        TDODaLayoutRemessa layout;
        int codigo;
        T tipo;
        const char* volta;
    } casos[] = {
        {TDODaLayoutRemessa::c240, 17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, "17"},
        {TDODaLayoutRemessa::c400, 17, T::toRetornoLiquidadoEmCartorio, "17"},
        {TDODaLayoutRemessa::c240, 25, T::toRetornoBaixaPorProtesto, "25"},
        {TDODaLayoutRemessa::c400, 25, T::toRetornoRecebimentoInstrucaoProtestar, "25"},
        {TDODaLayoutRemessa::c240, 19, T::toRetornoRecebimentoInstrucaoProtestar, "19"},
        {TDODaLayoutRemessa::c240, 35, T::toRetornoTituloDDAReconhecidoPagador, nullptr},
        {TDODaLayoutRemessa::c400, 35, T::toRetornoOutrasOcorrencias, nullptr},
        {TDODaLayoutRemessa::c400, 53, T::toRetornoTituloDDARecusadoCIP, "53"},
        {TDODaLayoutRemessa::c400, 94, T::toRemessaAlterarVencSustarProtesto, "94"},
        {TDODaLayoutRemessa::c400, 10, T::toRetornoBaixadoInstAgencia, nullptr},
    };
    for (const auto& c : casos) {
        boleto.LayoutRemessa = c.layout;
        EXPECT_EQ(l.CodigoParaTipoOcorrencia(c.codigo), c.tipo) << c.codigo;
        if (c.volta)
            EXPECT_EQ(l.TipoOcorrenciaParaCodigo(c.tipo), QLatin1String(c.volta)) << c.codigo;
        else
            EXPECT_EQ(MessageOf<platform::Exception>([&] { l.TipoOcorrenciaParaCodigo(c.tipo); }),
                      QStringLiteral("Tipo de Ocorrência de Retorno não suportada!"))
                << c.codigo;
    }
    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    EXPECT_EQ(l.DescricaoTipoOcorrencia(T::toRetornoLiquidadoAposBaixaOuNaoRegistro),
              QStringLiteral("17-Liquidação Após Baixa ou Liquidação Título Não Registrado"));
    EXPECT_EQ(MessageOf<platform::Exception>([&] { l.DescricaoTipoOcorrencia(T::toRetornoOutrasOcorrencias); }),
              QStringLiteral("Tipo de Ocorrência de Retorno não suportada!"));
    EXPECT_EQ(l.DescricaoMotivoRejeicaoCNAB240(T::toRetornoDebitoTarifas, QStringLiteral("96")),
              QStringLiteral("Tarifa Sobre Instruções – Mês anterior"));
    EXPECT_EQ(l.DescricaoMotivoRejeicaoCNAB240(T::toRetornoVencimentoAlterado, QStringLiteral("01")),
              QStringLiteral("01 - Outros Motivos"));
    EXPECT_EQ(l.DescricaoMotivoRejeicaoCNAB240(T::toRetornoRegistroRecusado, QStringLiteral("41")),
              QStringLiteral("PEDIDO DE CANCEL/SUSTAÇÃO  P/ TÍTULO SEM INSTRUÇÃO"));
    EXPECT_EQ(l.DescricaoMotivoRejeicaoCNAB240(T::toRetornoRegistroRecusado, QStringLiteral("77")), QString());
}

// A number wider than its columns is refused with the field's name, never cut into another number.
TEST(BancoABCBrasil, RemittanceNumberWiderThanItsFieldIsRefused)
{
    TDODaBoleto boleto;
    TDODaBancoABCBrasil& l = ABC(boleto);
    const QString erro = MessageOf<EDODaBoleto>([&] { l.GerarHeaderRemessaCNAB240(1234567); });
    EXPECT_NE(erro.indexOf(QStringLiteral("1234567")), -1) << erro.toStdString();
    EXPECT_NE(erro.indexOf(QStringLiteral("Número da remessa")), -1) << erro.toStdString();
    EXPECT_EQ(l.GerarHeaderRemessaCNAB240(123456).mid(157, 6), QStringLiteral("123456"));
}
