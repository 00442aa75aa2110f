// Banco Rendimento (633): the nosso-número digit, the detail with its seven-digit sequence and the
// message record, and the return reader with its motive tables.
#include "doda/banking/banks/DODaBancoRendimento.h"
#include "doda/banking/boleto/DODaBoleto.h"

#include "BancoTeste.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace doda;
using doda::teste::Put;
using T = TDODaTipoOcorrencia;

namespace {

void Rendimento(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBancoRendimento);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Padaria");
    c.SetAgencia(QStringLiteral("1234"));
    c.AgenciaDigito = QStringLiteral("5");
    c.SetConta(QStringLiteral("12345"));
    c.ContaDigito = QStringLiteral("6");
    c.CodigoCedente = QStringLiteral("4567");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    boleto.Relogio = [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 10, 11)); };
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const QString& nosso = QStringLiteral("12345"))
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QStringLiteral("9"));
    t.SetNossoNumero(nosso);
    t.SetVencimento(QDate(2024, 4, 5));
    t.SetValorDocumento(platform::Currency(100));
    t.NumeroDocumento = QStringLiteral("NF-1");
    return t;
}

QString Col(const QString& l, int de, int ate)
{
    return l.mid(de - 1, ate - de + 1);
}

QString Detalhe(TDODaBoleto& boleto, TDODaTitulo& t)
{
    QStringList linhas{QStringLiteral("header")};
    boleto.Banco().GerarDetalheRemessaCNAB400(t, linhas);
    return linhas.at(1);
}

QString Header(const QString& codigo = QStringLiteral("00000000004567      "))
{
    QString h(400, u' ');
    Put(h, 1, QStringLiteral("02RETORNO01COBRANCA"));
    Put(h, 27, codigo);
    Put(h, 47, QStringLiteral("PADARIA DO BANCO"));
    Put(h, 77, QStringLiteral("633RENDIMENTO"));
    Put(h, 95, QStringLiteral("060424"));
    Put(h, 109, QStringLiteral("00016"));
    return h;
}

QString Linha(const QString& ocorrencia, const QString& motivo = QStringLiteral("00000000"))
{
    QString l(400, u' ');
    Put(l, 1, QStringLiteral("10211222333000181"));
    Put(l, 38, QStringLiteral("PED-1"));
    Put(l, 63, QStringLiteral("123456789"));
    Put(l, 108, QStringLiteral("9"));
    Put(l, 109, ocorrencia);
    Put(l, 111, QStringLiteral("060424"));
    Put(l, 117, QStringLiteral("NF-1"));
    Put(l, 147, QStringLiteral("050424"));
    Put(l, 153, QStringLiteral("0000000010000"));
    Put(l, 254, QStringLiteral("0000000010050"));
    Put(l, 296, QStringLiteral("000000"));
    Put(l, 378, motivo);
    return l;
}

void Ler(TDODaBoleto& boleto, const QStringList& linhas)
{
    QBuffer in;
    in.setData((doda::teste::FecharRetorno(linhas).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    in.open(QIODevice::ReadOnly);
    boleto.NomeArqRetorno = QStringLiteral("COB0101.RET");
    boleto.LerRetorno(&in);
}

const QString kTrailer = QStringLiteral("9") + QString(399, u' ');

} // namespace

TEST(BancoRendimento, DigitBarcodeAndPrintedForms)
{
    TDODaBoleto boleto;
    Rendimento(boleto);
    const struct {
        const char *nosso, *digito;
    } casos[] = {{"00000000002", "P"}, {"00000000007", "0"}, {"00000000001", "1"}, {"00000012345", "8"}};
    for (const auto& c : casos)
        EXPECT_EQ(boleto.Banco().BancoClass().CalcularDigitoNossoNumero(Titulo(boleto, QLatin1String(c.nosso))),
                  QLatin1String(c.digito))
            << c.nosso;
    TDODaTitulo& t = boleto.ListadeBoletos(3);
    EXPECT_EQ(boleto.Banco().NossoNumeroFormatado(t), QStringLiteral("09/00000012345-8"));
    EXPECT_EQ(boleto.Banco().CodigoBarras44(t).mid(19), QStringLiteral("1234090000001234500123450"));
    EXPECT_EQ(boleto.Banco().AgenciaCodigoCedenteFormatado(t), QStringLiteral("1234-5/0012345-6"));
}

TEST(BancoRendimento, RemittanceSequenceAndMessageRecord)
{
    TDODaBoleto boleto;
    Rendimento(boleto);
    TDODaTitulo& a = Titulo(boleto);
    a.Mensagem = QStringList{QStringLiteral("primeira"), QStringLiteral("segunda"), QStringLiteral("terceira")};
    TDODaTitulo& b = Titulo(boleto);
    b.Mensagem = QStringList{QStringLiteral("só uma")};
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    boleto.GerarRemessaStream(1, out);
    const QStringList l = QString::fromLatin1(out.data()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(l.size(), 5);
    for (const QString& linha : l)
        EXPECT_EQ(linha.size(), 400);
    EXPECT_EQ(Col(l.at(0), 395, 400), QStringLiteral("000001"));
    EXPECT_EQ(Col(l.at(0), 77, 100), QStringLiteral("633RENDIMENTO     050324"));
    EXPECT_EQ(Col(l.at(1), 394, 400), QStringLiteral("0000002"));
    EXPECT_EQ(Col(l.at(2), 1, 2), QStringLiteral("20"));
    EXPECT_EQ(Col(l.at(2), 3, 162), QStringLiteral("SEGUNDA").leftJustified(80) + QStringLiteral("TERCEIRA").leftJustified(80));
    EXPECT_EQ(Col(l.at(2), 163, 394), QString(232, u' '));
    EXPECT_EQ(Col(l.at(2), 395, 400), QStringLiteral("000003"));
    EXPECT_EQ(Col(l.at(3), 394, 400), QStringLiteral("0000004"));
    EXPECT_EQ(Col(l.at(4), 1, 1), QStringLiteral("9"));
    EXPECT_EQ(Col(l.at(4), 395, 400), QStringLiteral("000005"));
}

TEST(BancoRendimento, DetailColumns)
{
    const struct {
        const char* especie;
        double multa;
        bool fixa;
        int documento, protesto; // protest days after the due date; -1 none
        TDODaPessoa pessoa;
        QDate desconto;
        const char* esperado; // 2-3 | 90-103 | 148-149 | 174-179 | 392-393
    } casos[] = {
        {" DS ", 2, true, 100, 15, TDODaPessoa::pJuridica, QDate(), "02|20000000020000|12|000000|15"},
        {"RC", 2, false, 100, 0, TDODaPessoa::pFisica, QDate(1999, 12, 31), "01|20000000020000|RC|000000|00"},
        {"ABC", 2, true, 0, -1, TDODaPessoa::pOutras, QDate(2000, 1, 1), "04|20000000000000|AB|010100|00"},
        {"DM", 0, false, 100, -1, TDODaPessoa::pJuridica, QDate(), "02|00000000000000|01|000000|00"},
    };
    for (const auto& c : casos) {
        TDODaBoleto boleto;
        Rendimento(boleto);
        TDODaTitulo& t = Titulo(boleto);
        t.EspecieDoc = QLatin1String(c.especie);
        t.PercentualMulta = c.multa;
        t.MultaValorFixo = c.fixa;
        t.SetValorDocumento(platform::Currency(c.documento));
        t.Sacado().Pessoa = c.pessoa;
        t.DataDesconto = c.desconto;
        if (c.protesto >= 0)
            t.SetDataProtesto(t.Vencimento().addDays(c.protesto));
        const QString d = Detalhe(boleto, t);
        ASSERT_EQ(d.size(), 400);
        EXPECT_EQ(QStringList({Col(d, 2, 3), Col(d, 90, 103), Col(d, 148, 149), Col(d, 174, 179), Col(d, 392, 393)})
                      .join(u'|'),
                  QLatin1String(c.esperado))
            << c.especie;
        EXPECT_EQ(Col(d, 63, 73), QStringLiteral("00000000000"));
        EXPECT_EQ(Col(d, 219, 220), Col(d, 2, 3));
    }
    // Protest days wider than their two digits are refused, never cut to another number.
    TDODaBoleto boleto;
    Rendimento(boleto);
    TDODaTitulo& t = Titulo(boleto);
    t.SetDataProtesto(t.Vencimento().addDays(120));
    EXPECT_THROW(Detalhe(boleto, t), EDODaBoleto);
}

TEST(BancoRendimento, CodeTables)
{
    TDODaBoleto boleto;
    Rendimento(boleto);
    TDODaBancoClass& b = boleto.Banco().BancoClass();
    EXPECT_EQ(b.CodigoParaTipoOcorrencia(5), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoOutrasOcorrencias), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoTituloEmSer), QString());
    EXPECT_EQ(b.TipoOcorrenciaParaCodigo(T::toRetornoDespesasProtesto), QStringLiteral("43"));
    EXPECT_EQ(b.TipoOcorrenciaRemessaParaCodigo(T::toRemessaAlterarValorTitulo), QStringLiteral("20"));
    EXPECT_EQ(b.CodigoParaTipoOcorrenciaRemessa(47), T::toRemessaAlterarValorTitulo);
    EXPECT_EQ(b.CodigoParaTipoOcorrenciaRemessa(20), T::toRemessaRegistrar);
    const struct {
        T tipo;
        int motivo;
        const char* texto;
    } casos[] = {
        {T::toRetornoRegistroRecusado, 3, "03-CEP inválido – Não temos cobrador – Cobrador não Localizado"},
        {T::toRetornoRegistroRecusado, 99, "099 - Outros Motivos"},
        {T::toRetornoRegistroConfirmado, 3, ""},
        {T::toRetornoLiquidadoEmCartorio, 8, "08-Solicitação de baixa para título em float"},
        {T::toRetornoBaixadoFrancoPagamento, 14, "14-Registro em duplicidade"},
        {T::toRetornoBaixadoFrancoPagamento, 38,
         "Valor do abatimento não numérico ou maior que a soma do valor do título + permanência + multa"},
        {T::toRetornoBaixadoFrancoPagamento, 3, "003 - Outros Motivos"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(b.DescricaoMotivoRejeicao(c.tipo, c.motivo), QString::fromUtf8(c.texto)) << c.motivo;
}

TEST(BancoRendimento, ReturnReading)
{
    TDODaBoleto boleto;
    Rendimento(boleto);
    QString semVencimento = Linha(QStringLiteral("02"), QStringLiteral("00000003"));
    Put(semVencimento, 147, QStringLiteral("00"));
    QString dois(400, u' ');
    Put(dois, 1, QStringLiteral("2"));
    Ler(boleto, {Header(), Linha(QStringLiteral("03"), QStringLiteral("00000003")), dois, semVencimento,
                 Linha(QStringLiteral("03"), QStringLiteral("00000099")), kTrailer});
    EXPECT_EQ(boleto.NumeroArquivo, 16);
    EXPECT_EQ(boleto.DataArquivo, QDate(2024, 4, 6));
    ASSERT_EQ(boleto.ListadeBoletosCount(), 3);
    const TDODaTitulo& a = boleto.ListadeBoletos(0);
    EXPECT_EQ(a.NossoNumero(), QStringLiteral("00123456789"));
    EXPECT_EQ(a.Carteira(), QStringLiteral("09"));
    EXPECT_EQ(a.MotivoRejeicaoComando, QStringList{QStringLiteral("00000003")});
    EXPECT_EQ(a.DescricaoMotivoRejeicaoComando.value(0),
              QStringLiteral("03-CEP inválido – Não temos cobrador – Cobrador não Localizado"));
    EXPECT_EQ(a.ValorRecebido, platform::Currency::FromString(QStringLiteral("100.50"), u'.'));
    EXPECT_EQ(a.Vencimento(), QDate(2024, 4, 5));
    EXPECT_FALSE(a.DataCredito.isValid());
    const TDODaTitulo& b = boleto.ListadeBoletos(1);
    EXPECT_EQ(b.DescricaoMotivoRejeicaoComando, QStringList{QString()});
    EXPECT_FALSE(b.Vencimento().isValid());
    EXPECT_EQ(boleto.ListadeBoletos(2).DescricaoMotivoRejeicaoComando.value(0), QStringLiteral("099 - Outros Motivos"));
    // Checked, not taken: the beneficiary stays as it was.
    EXPECT_EQ(boleto.Cedente().Nome, QStringLiteral("Padaria"));

    boleto.LeCedenteRetorno = true;
    boleto.Cedente().CodigoCedente = QStringLiteral("1");
    Ler(boleto, {Header(), Linha(QStringLiteral("06")), kTrailer});
    EXPECT_EQ(boleto.Cedente().Nome, QStringLiteral("PADARIA DO BANCO"));
    EXPECT_EQ(boleto.Cedente().CodigoCedente, QStringLiteral("00000000004567"));
}

TEST(BancoRendimento, RefusedReturnFiles)
{
    QString sinal = Linha(QStringLiteral("06"));
    Put(sinal, 254, QStringLiteral("-000000010050"));
    const struct {
        QStringList linhas;
        const char* mensagem;
    } casos[] = {
        {{Header(QStringLiteral("00000000000000009999")), Linha(QStringLiteral("06")), kTrailer},
         "Código da Empresa do arquivo inválido."},
        {{Header(), Linha(QStringLiteral("06"))}, "COB0101.RET: a última linha não é o trailer do arquivo de retorno"},
        {{Header(), sinal, kTrailer}, ""},
    };
    for (const auto& c : casos) {
        TDODaBoleto boleto;
        Rendimento(boleto);
        Titulo(boleto).SeuNumero = QStringLiteral("anterior");
        try {
            Ler(boleto, c.linhas);
            ADD_FAILURE() << "read: " << c.mensagem;
        } catch (const platform::Exception& e) {
            if (*c.mensagem) {
                EXPECT_EQ(e.message(), QString::fromUtf8(c.mensagem));
            }
        }
        ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
        EXPECT_EQ(boleto.ListadeBoletos(0).SeuNumero, QStringLiteral("anterior"));
    }
    TDODaBoleto boleto;
    Rendimento(boleto);
    boleto.NomeArqRetorno = QStringLiteral("COB0101.RET");
    QString outro = Header();
    Put(outro, 77, QStringLiteral("341"));
    try {
        boleto.Banco().LerArquivoRetornoCNAB400({outro, kTrailer});
        ADD_FAILURE() << "a file of bank 341 was read";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("COB0101.RET não é um arquivo de retorno do RENDIMENTO"));
    }
}
