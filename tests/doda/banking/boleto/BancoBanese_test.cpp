// Banese (bank 47): nosso-número digit, the free field and its two check digits, the CNAB 400
// and CNAB 240 remittances with their lot counters, the return readers and the code book.
#include "doda/banking/banks/DODaBancoBanese.h"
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

TDODaBancoBanese& Banese(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBanese);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Mercearia Aracaju");
    c.SetAgencia(QStringLiteral("12"));
    c.SetConta(QStringLiteral("12345"));
    c.ContaDigito = QStringLiteral("6");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    c.Convenio = QStringLiteral("778899");
    c.CodigoCedente = QStringLiteral("123456");
    boleto.Relogio = [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 10, 11)); };
    return dynamic_cast<TDODaBancoBanese&>(boleto.Banco().BancoClass());
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const char* nosso, double valor)
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QStringLiteral("1"));
    t.SetNossoNumero(QLatin1String(nosso));
    t.SetVencimento(QDate(2024, 4, 5));
    t.SetValorDocumento(platform::Currency(valor));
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

void Ler(TDODaBoleto& boleto, const QStringList& linhas)
{
    QByteArray bytes = doda::teste::FecharRetorno(linhas).join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    boleto.NomeArqRetorno = QStringLiteral("RET.TXT");
    boleto.LerRetorno(&in);
}

// A CNAB 400 return of the beneficiary above: header, the given details, trailer.
QStringList Retorno400(const QStringList& detalhes)
{
    QString h = Linha(400);
    Put(h, 1, QStringLiteral("02RETORNO01COBRANCA"));
    Put(h, 27, QStringLiteral("  000012345"));
    Put(h, 47, QStringLiteral("MERCEARIA ARACAJU"));
    Put(h, 77, QStringLiteral("047BANESE"));
    Put(h, 95, QStringLiteral("060324"));
    Put(h, 395, QStringLiteral("000001"));
    QString t = Linha(400);
    Put(t, 1, QStringLiteral("9"));
    return QStringList{h} + detalhes + QStringList{t};
}

QString Detalhe400(const char* ocorrencia, const char* nosso, const char* motivos)
{
    QString d = Linha(400);
    Put(d, 1, QStringLiteral("102"));
    Put(d, 4, QStringLiteral("11222333000181"));
    Put(d, 38, QStringLiteral("PED-1"));
    Put(d, 63, QLatin1String(nosso));
    Put(d, 108, QStringLiteral("1"));
    Put(d, 109, QLatin1String(ocorrencia));
    Put(d, 111, QStringLiteral("150315"));
    Put(d, 147, QStringLiteral("050424"));
    Put(d, 156, QStringLiteral("0000015000"));
    Put(d, 174, QStringLiteral("02"));
    Put(d, 378, QLatin1String(motivos));
    return d;
}

} // namespace

TEST(BancoBanese, NossoNumeroDigitFreeFieldAndBarcode)
{
    TDODaBoleto boleto;
    TDODaBancoBanese& banese = Banese(boleto);
    TDODaTitulo& t = Titulo(boleto, "12345678", 150);
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("012345678"));
    EXPECT_EQ(banese.CalcularDigitoNossoNumero(t), QStringLiteral("2"));
    EXPECT_EQ(banese.CalcDigito.Documento, QStringLiteral("01212345678"));
    EXPECT_EQ(banese.CalcDigito.SomaDigitos(), 163);
    EXPECT_EQ(boleto.Banco().NossoNumeroFormatado(t), QStringLiteral("123456782"));
    EXPECT_EQ(banese.MontarChaveCampoLivre(t), QStringLiteral("1200012345612345678204732"));
    t.SetVencimento(QDate());
    EXPECT_EQ(boleto.Banco().CodigoBarras44(t), QStringLiteral("04796000000000150001200012345612345678204732"));
    EXPECT_EQ(banese.ChaveCampoLivre, QStringLiteral("1200012345612345678204732"));
    EXPECT_EQ(boleto.Banco().AgenciaCodigoCedenteFormatado(t), QStringLiteral("12/000123456"));

    // A first modulo-11 remainder of 1 raises D1 (9 turning into 0) and weighs the key again.
    const struct {
        const char *nosso, *campo;
    } casos[] = {
        {"12345685", "1200012345612345685504768"},
        {"12345733", "1200012345612345733904706"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(banese.MontarChaveCampoLivre(Titulo(boleto, c.nosso, 1)), QLatin1String(c.campo)) << c.nosso;

    // Nine significant digits leave the check digit out; a text past 32 bits prints as zeros.
    EXPECT_EQ(boleto.Banco().NossoNumeroFormatado(Titulo(boleto, "123456789", 1)), QStringLiteral("123456789"));
    EXPECT_EQ(boleto.Banco().NossoNumeroFormatado(Titulo(boleto, "300000000", 1)), QStringLiteral("000000000"));

    // An agency of one digit is kept as 05: 005 in the nosso-número digit, 05 in the key.
    boleto.Cedente().SetAgencia(QStringLiteral("5"));
    TDODaTitulo& cinco = Titulo(boleto, "12345678", 1);
    banese.CalcularDigitoNossoNumero(cinco);
    EXPECT_EQ(banese.CalcDigito.Documento, QStringLiteral("00512345678"));
    EXPECT_TRUE(banese.MontarChaveCampoLivre(cinco).startsWith(QStringLiteral("0500012345")));

    // A key with a letter (or missing its account digit) is refused, and nothing is kept of it.
    boleto.Cedente().ContaDigito = QStringLiteral("X");
    banese.ChaveCampoLivre.clear();
    EXPECT_TRUE(MessageOf<EDODaBoleto>([&] { boleto.Banco().CodigoBarras44(cinco); }).contains(QStringLiteral("23 dígitos")));
    boleto.Cedente().ContaDigito.clear();
    EXPECT_THROW(boleto.Banco().CodigoBarras44(cinco), EDODaBoleto);
    EXPECT_TRUE(banese.ChaveCampoLivre.isEmpty());
}

TEST(BancoBanese, CodeTables)
{
    TDODaBoleto boleto;
    TDODaBancoBanese& banese = Banese(boleto);
    boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
    EXPECT_EQ(banese.CodigoParaTipoOcorrencia(6), T::toRetornoLiquidado);
    EXPECT_EQ(banese.TipoOcorrenciaParaCodigo(T::toRetornoLiquidado), QStringLiteral("06"));
    EXPECT_EQ(banese.DescricaoTipoOcorrencia(T::toRetornoLiquidado), QStringLiteral("06-Liquidação"));
    EXPECT_EQ(banese.CodigoParaTipoOcorrencia(15), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(banese.TipoOcorrenciaParaCodigo(T::toRetornoOutrasOcorrencias), QStringLiteral("02"));
    EXPECT_EQ(banese.DescricaoTipoOcorrencia(T::toRetornoOutrasOcorrencias), QStringLiteral("02-Entrada Confirmada"));

    // 29, 33, 34 and 35 exist in the CNAB 240 files only.
    EXPECT_EQ(banese.CodigoParaTipoOcorrencia(29), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(banese.TipoOcorrenciaParaCodigo(T::toRetornoOcorrenciasDoSacado), QStringLiteral("02"));
    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    EXPECT_EQ(banese.CodigoParaTipoOcorrencia(29), T::toRetornoOcorrenciasDoSacado);
    EXPECT_EQ(banese.TipoOcorrenciaParaCodigo(T::toRetornoOcorrenciasDoSacado), QStringLiteral("29"));
    EXPECT_EQ(banese.DescricaoTipoOcorrencia(T::toRetornoDesagendamentoDebitoAutomatico),
              QStringLiteral("35-Confirmação do Cancelamento do Débito Automático Agendado"));

    const struct {
        T tipo;
        int motivo;
        const char* texto;
    } motivos[] = {
        {T::toRetornoLiquidado, 3, "NO PROPRIO BANCO"},
        {T::toRetornoBaixado, 3, "03 - Outros Motivos"},
        {T::toRetornoBaixado, 15, "TITULO EXCLUIDO"},
        {T::toRetornoRegistroRecusado, 68, "DEBITO AUTOMATICO AGENDADO"},
        {T::toRetornoEntradaRejeitadaCarne, 48, "CEP INVALIDO"},
        {T::toRetornoRegistroRecusado, 69, "69 - Outros Motivos"},
        {T::toRetornoRegistroRecusado, 123, "12 - Outros Motivos"},
        {T::toRetornoTarifaOcorrencias, 20, "TARIFA EMISSÃO BOLETO EMITIDO PELO BANCO"},
        {T::toRetornoDadosAlterados, 3, ""},
    };
    for (const auto& m : motivos)
        EXPECT_EQ(banese.DescricaoMotivoRejeicao(m.tipo, m.motivo), QString::fromUtf8(m.texto)) << m.motivo;
    EXPECT_EQ(TDODaBancoBanese::TextoCanalLiquidacao(4), QStringLiteral("Compensação Eletrônica"));
    EXPECT_TRUE(TDODaBancoBanese::TextoCanalLiquidacao(1).isEmpty());
    EXPECT_TRUE(TDODaBancoBanese::TextoCanalLiquidacao(9).isEmpty());
}

TEST(BancoBanese, Cnab400DetailFields)
{
    TDODaBoleto boleto;
    Banese(boleto);
    boleto.Cedente().TipoInscricao = TDODaPessoaCedente::pFisica;
    boleto.Cedente().SetCNPJCPF(QStringLiteral("123.456.789-09"));
    TDODaTitulo& t = Titulo(boleto, "12345678", 10);
    t.SetCarteira(QStringLiteral("12"));
    t.SetDataProtesto(QDate(2024, 5, 5));
    t.PercentualMulta = 2.5;
    TDODaTitulo& u = Titulo(boleto, "1", 10);
    u.Instrucao1 = QStringLiteral("1");
    u.Instrucao2 = QStringLiteral("2");
    u.ValorMoraJuros = 0.5;
    u.DataDesconto = QDate(1999, 12, 31);
    u.Sacado().Pessoa = TDODaPessoa::pOutras;
    Titulo(boleto, "2", 10);

    const QStringList l = Remessa(boleto, TDODaLayoutRemessa::c400);
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(l.at(0).mid(394), QStringLiteral("000001"));
    EXPECT_EQ(l.at(0).mid(76, 11), QStringLiteral("047BANESE  "));
    EXPECT_EQ(l.at(1).mid(394), QStringLiteral("000002"));
    EXPECT_EQ(l.at(4).mid(394), QStringLiteral("000005"));
    EXPECT_EQ(l.at(1).mid(3, 14), QStringLiteral("12345678909000")); // a CPF filled with zeros on the right
    EXPECT_EQ(l.at(1).mid(62, 10), QStringLiteral("1234567820"));
    EXPECT_EQ(l.at(1).mid(72, 10), QStringLiteral("1000000250"));
    EXPECT_EQ(l.at(1).mid(107, 1), QStringLiteral("1"));
    EXPECT_EQ(l.at(1).mid(156, 4), QStringLiteral("P630"));
    EXPECT_EQ(l.at(1).mid(160, 13), QStringLiteral("9000000000000"));
    EXPECT_EQ(l.at(2).mid(156, 4), QStringLiteral("0102"));
    EXPECT_EQ(l.at(2).mid(160, 13), QStringLiteral("0000000000050"));
    EXPECT_EQ(l.at(2).mid(173, 6), QStringLiteral("000000"));
    EXPECT_EQ(l.at(2).mid(218, 2), QStringLiteral("99"));

    // A protest 100 days or more after the due date does not fit its two digits.
    t.SetDataProtesto(QDate(2024, 7, 20));
    EXPECT_TRUE(MessageOf<EDODaBoleto>([&] { Remessa(boleto, TDODaLayoutRemessa::c400); })
                    .contains(QStringLiteral("Dias de protesto")));
}

TEST(BancoBanese, Cnab240CountersBelongToOneFile)
{
    TDODaBoleto boleto;
    TDODaBancoBanese& banese = Banese(boleto);
    Titulo(boleto, "123456789", 1234.56).SeuNumero = QStringLiteral("ABC");
    Titulo(boleto, "2", 0.01);

    for (int arquivo = 0; arquivo < 2; ++arquivo) {
        SCOPED_TRACE(arquivo);
        const QStringList l = Remessa(boleto, TDODaLayoutRemessa::c240);
        ASSERT_EQ(l.size(), 10);
        for (const QString& r : l)
            EXPECT_EQ(r.size(), 240);
        EXPECT_EQ(l.at(2).mid(8, 6), QStringLiteral("00001P"));
        EXPECT_EQ(l.at(4).mid(8, 6), QStringLiteral("00001R"));
        EXPECT_EQ(l.at(5).mid(8, 6), QStringLiteral("00002P"));
        EXPECT_EQ(l.at(2).mid(37, 20), QStringLiteral("00000000000003456789"));
        EXPECT_EQ(l.at(2).mid(195, 25), QStringLiteral("0000000000000000000000ABC"));
        EXPECT_EQ(l.at(8).mid(17, 12), QStringLiteral("000008000002"));
        EXPECT_EQ(l.at(8).mid(29, 17), QStringLiteral("00000000000123457"));
        EXPECT_EQ(l.at(9).mid(23, 6), QStringLiteral("000010"));
        EXPECT_EQ(banese.QtdRegistrosLote, 0);
        EXPECT_EQ(banese.SequencialTitulo, 0);
    }
}

TEST(BancoBanese, Cnab240SegmentFields)
{
    TDODaBoleto boleto;
    Banese(boleto);
    boleto.Homologacao = true;
    TDODaTitulo& t = Titulo(boleto, "1", 10);
    t.EspecieDoc = QStringLiteral("dm");
    t.ValorMoraJuros = 1.5;
    t.ValorDesconto = platform::Currency(10);
    t.SetDataProtesto(QDate(2024, 4, 15));
    t.SetDiasDeProtesto(5);
    t.PercentualMulta = 2;
    t.Sacado().Logradouro = QStringLiteral("Rua A");
    t.Sacado().Numero = QStringLiteral("10");
    TDODaTitulo& u = Titulo(boleto, "2", 10);
    u.EspecieDoc = QStringLiteral("DUP");
    u.DataBaixa = QDate(2024, 5, 5);

    const QStringList l = Remessa(boleto, TDODaLayoutRemessa::c240);
    ASSERT_EQ(l.size(), 10);
    EXPECT_EQ(l.at(0).mid(191, 20), QStringLiteral("       REMESSA-TESTE"));
    const QString p = l.at(2), q = l.at(3), r = l.at(4), p2 = l.at(5);
    EXPECT_EQ(p.mid(106, 2), QStringLiteral("02"));
    EXPECT_EQ(p2.mid(106, 2), QStringLiteral("99"));
    EXPECT_EQ(p.mid(117, 24), QStringLiteral("100000000000000000000150"));
    EXPECT_EQ(p.mid(141, 24), QStringLiteral("100000000000000000001000"));
    EXPECT_EQ(p.mid(220, 7), QStringLiteral("1052060"));
    EXPECT_EQ(p2.mid(220, 7), QStringLiteral("3001030"));
    EXPECT_EQ(q.mid(73, 40), QString(31, u' ') + QStringLiteral("Rua A 10 "));
    EXPECT_EQ(q.mid(153, 16), QStringLiteral("0000000000000000"));
    EXPECT_EQ(r.mid(65, 24), QStringLiteral("206042024000000000000200"));
}

TEST(BancoBanese, Cnab400ReturnReadsSlipsAndChecksTheBeneficiary)
{
    TDODaBoleto boleto;
    Banese(boleto);
    Ler(boleto, Retorno400({Detalhe400("03", "12345678", "  030000"), Detalhe400("06", "2", "01")}));
    ASSERT_EQ(boleto.ListadeBoletosCount(), 2);
    TDODaTitulo& t = boleto.ListadeBoletos(0);
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo, T::toRetornoRegistroRecusado);
    EXPECT_EQ(t.MotivoRejeicaoComando, QStringList({"00", "03", "00", "00"}));
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("CODIGO DE SEGMENTO INVALIDO")});
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("012345678"));
    EXPECT_EQ(t.ValorDocumento(), platform::Currency(150));
    EXPECT_EQ(t.DataOcorrencia, QDate(2015, 3, 15));
    EXPECT_EQ(t.DataBaixa, QDate(2015, 3, 15));
    EXPECT_EQ(t.EspecieDoc, QStringLiteral("NP"));
    EXPECT_EQ(boleto.DataArquivo, QDate(2024, 3, 6));

    // An account longer than the beneficiary's is someone else's; leading blanks are not.
    QStringList outra = Retorno400({Detalhe400("06", "1", "")});
    Put(outra[0], 27, QStringLiteral("00000012345"));
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { Ler(boleto, outra); }), QStringLiteral("Agencia\\Conta do arquivo inválido"));
    EXPECT_EQ(boleto.ListadeBoletosCount(), 2);
    QStringList documento = Retorno400({Detalhe400("06", "1", "")});
    Put(documento[1], 4, QStringLiteral("33000167000101"));
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { Ler(boleto, documento); }), QStringLiteral("CNPJ\\CPF do arquivo inválido"));
    boleto.LeCedenteRetorno = true;
    Ler(boleto, documento);
    EXPECT_EQ(boleto.Cedente().CNPJCPF(), QStringLiteral("33.000.167/0001-01"));
}

TEST(BancoBanese, Cnab400ReturnOfHeaderAndTrailerOnly)
{
    TDODaBoleto boleto;
    Banese(boleto);
    Titulo(boleto, "1", 1);
    // The trailer holds nothing of the beneficiary: the list empties, the document stays.
    QStringList vazio = Retorno400({});
    Put(vazio[1], 2, QStringLiteral("0199999999999"));
    Ler(boleto, vazio);
    EXPECT_EQ(boleto.ListadeBoletosCount(), 0);
    EXPECT_EQ(boleto.Cedente().CNPJCPF(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(boleto.Cedente().TipoInscricao, TDODaPessoaCedente::pJuridica);
}

TEST(BancoBanese, RefusedReturnsKeepTheSlips)
{
    TDODaBoleto boleto;
    Banese(boleto);
    Titulo(boleto, "1", 1);

    // The layout's own bank check (the component stops other banks' files before it).
    boleto.NomeArqRetorno = QStringLiteral("RET.TXT");
    QStringList outroBanco = Retorno400({Detalhe400("06", "1", "")});
    Put(outroBanco[0], 77, QStringLiteral("237"));
    boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { boleto.Banco().LerArquivoRetornoCNAB400(outroBanco); }),
              QStringLiteral("RET.TXTnão é um arquivo de retorno do Banese"));
    QStringList cortado = Retorno400({Detalhe400("06", "1", "")});
    cortado.removeLast();
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { Ler(boleto, cortado); }),
              QStringLiteral("RET.TXT: a última linha não é o trailer do arquivo de retorno"));

    QString h = Linha(240);
    Put(h, 1, QStringLiteral("237"));
    Put(h, 143, QStringLiteral("2"));
    QString t = Linha(240);
    Put(t, 1, QStringLiteral("23799999"));
    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    EXPECT_EQ(MessageOf<platform::Exception>([&] { boleto.Banco().LerArquivoRetornoCNAB240({h, t}); }),
              QStringLiteral("RET.TXTnão é um arquivo de retorno do Banese"));
    EXPECT_EQ(boleto.ListadeBoletosCount(), 1);
}

TEST(BancoBanese, Cnab240ReturnSegments)
{
    TDODaBoleto boleto;
    Banese(boleto);
    QString h = Linha(240), lote = Linha(240), lt = Linha(240), ft = Linha(240);
    Put(h, 1, QStringLiteral("04700000"));
    Put(h, 53, QStringLiteral("00012 123456"));
    Put(h, 143, QStringLiteral("2"));
    Put(h, 158, QStringLiteral("000042"));
    Put(lote, 1, QStringLiteral("04700011R01"));
    Put(lote, 18, QStringLiteral("2011222333000181"));
    Put(lote, 192, QStringLiteral("1503202400000000"));
    Put(lt, 1, QStringLiteral("04700015"));
    Put(ft, 1, QStringLiteral("04799999"));
    auto segmento = [](const char* seg, const char* codigo) {
        QString s = Linha(240);
        Put(s, 1, QStringLiteral("0470001300001"));
        Put(s, 14, QLatin1String(seg));
        Put(s, 16, QLatin1String(codigo));
        return s;
    };
    QString u0 = segmento("U", "06"); // before any T: ignored
    Put(u0, 78, QStringLiteral("000000000099999"));
    QString t1 = segmento("T", "06");
    Put(t1, 40, QStringLiteral("01012345678")); // left-aligned, as the bank writes it
    Put(t1, 74, QStringLiteral("05042024000000000015000"));
    Put(t1, 97, QStringLiteral("000"));
    Put(t1, 106, QStringLiteral("0000000000"));
    Put(t1, 214, QStringLiteral("0402"));
    QString u1 = segmento("U", "06");
    Put(u1, 78, QStringLiteral("000000000015000"));
    Put(u1, 138, QStringLiteral("0000000007042024"));
    QString t2 = segmento("T", "03");
    Put(t2, 42, QStringLiteral("2"));
    Put(t2, 97, QStringLiteral("   "));
    Put(t2, 106, QStringLiteral("PED-2"));
    Put(t2, 214, QStringLiteral("07"));
    QString w2 = segmento("W", "03");
    Put(w2, 29, QStringLiteral("48"));

    Ler(boleto, {h, lote, u0, t1, u1, t2, w2, lt, ft});
    EXPECT_EQ(boleto.NumeroArquivo, 42);
    EXPECT_EQ(boleto.DataArquivo, QDate(2024, 3, 15));
    ASSERT_EQ(boleto.ListadeBoletosCount(), 2);
    TDODaTitulo& a = boleto.ListadeBoletos(0);
    EXPECT_EQ(a.OcorrenciaOriginal().Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(a.CodigoLiquidacao, QStringLiteral("04"));
    EXPECT_EQ(a.CodigoLiquidacaoDescricao, QStringLiteral("Compensação Eletrônica"));
    EXPECT_EQ(a.Liquidacao().FormaPagto, QStringLiteral("Cheque"));
    EXPECT_EQ(a.Liquidacao().Banco, 47);
    EXPECT_EQ(a.SeuNumero, QStringLiteral("012345678"));
    EXPECT_EQ(a.NumeroDocumento, QStringLiteral("012345678"));
    EXPECT_EQ(a.ValorPago, platform::Currency(150));
    EXPECT_FALSE(a.DataOcorrencia.isValid());
    EXPECT_EQ(a.DataCredito, QDate(2024, 4, 7));
    EXPECT_TRUE(a.MotivoRejeicaoComando.isEmpty());
    TDODaTitulo& b = boleto.ListadeBoletos(1);
    EXPECT_EQ(b.Liquidacao().Banco, -1);
    EXPECT_EQ(b.SeuNumero, QStringLiteral("PED-2"));
    EXPECT_TRUE(b.CodigoLiquidacao.isEmpty());
    EXPECT_EQ(b.MotivoRejeicaoComando, QStringList({"7", "48"}));
    EXPECT_EQ(b.DescricaoMotivoRejeicaoComando,
              QStringList({QStringLiteral("AGENCIA/CONTA/DV INVALIDO"), QStringLiteral("CEP INVALIDO")}));

    // Hostile input: a motive that is no number stops the reading with the conversion error.
    Put(w2, 29, QStringLiteral("AB"));
    EXPECT_TRUE(MessageOf<platform::Exception>([&] { Ler(boleto, {h, lote, t2, w2, lt, ft}); })
                    .contains(QStringLiteral("'AB'")));
    // A nosso número wider than nine digits is refused by the slip.
    Put(t2, 42, QStringLiteral("1234567890"));
    EXPECT_TRUE(MessageOf<EDODaBoleto>([&] { Ler(boleto, {h, lote, t2, lt, ft}); })
                    .contains(QStringLiteral("Tamanho Máximo do Nosso Número é: 9")));
}
