// Banco Inter (77) and Banco BS2 (218): their shared code tables, Inter's carteira 112 whose
// nosso número the bank gives, BS2's versions, and both return readers.
#include "doda/banking/banks/DODaBancoBS2.h"
#include "doda/banking/banks/DODaBancoInter.h"
#include "doda/banking/boleto/DODaBoleto.h"

#include "BancoTeste.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

using namespace doda;
using doda::teste::Put;
using T = TDODaTipoOcorrencia;

namespace {

void Inter(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBancoInter);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Padaria");
    c.SetAgencia(QStringLiteral("1"));
    c.AgenciaDigito = QStringLiteral("9");
    c.SetConta(QStringLiteral("12345678"));
    c.ContaDigito = QStringLiteral("0");
    c.CodigoCedente = QStringLiteral("1234567");
    boleto.Relogio = [] { return QDateTime(QDate(2025, 1, 15), QTime(9, 10, 11)); };
}

void BS2(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBS2);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Padaria");
    c.SetAgencia(QStringLiteral("1"));
    c.CodigoCedente = QStringLiteral("12345");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    boleto.Relogio = [] { return QDateTime(QDate(2025, 1, 15), QTime(9, 10, 11)); };
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const QString& carteira, const QString& nosso)
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(carteira);
    t.SetNossoNumero(nosso);
    t.SetVencimento(QDate(2025, 2, 10));
    t.SetValorDocumento(platform::Currency(100));
    t.NumeroDocumento = QStringLiteral("NF-1");
    return t;
}

QString Col(const QString& l, int de, int ate)
{
    return l.mid(de - 1, ate - de + 1);
}

QStringList Detalhe(TDODaBoleto& boleto, TDODaTitulo& t)
{
    QStringList linhas{QStringLiteral("header")};
    boleto.Banco().GerarDetalheRemessaCNAB400(t, linhas);
    return linhas.mid(1);
}

void Ler(TDODaBoleto& boleto, const QStringList& linhas)
{
    QBuffer in;
    in.setData((doda::teste::FecharRetorno(linhas).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    in.open(QIODevice::ReadOnly);
    boleto.NomeArqRetorno = QStringLiteral("ret.txt");
    boleto.LerRetorno(&in);
}

QString Header(const QString& banco)
{
    QString h(400, u' ');
    Put(h, 1, QStringLiteral("02RETORNO01COBRANCA"));
    Put(h, 47, QStringLiteral("PADARIA DO BANCO"));
    Put(h, 77, banco);
    Put(h, 95, QStringLiteral("15012025"));
    return h;
}

// Inter dates its header "ddmmyy".
QString HeaderInter()
{
    QString h = Header(QStringLiteral("077"));
    Put(h, 95, QStringLiteral("150125  "));
    return h;
}

const QString kTrailer = QStringLiteral("9") + QString(399, u' ');

template <typename F>
QString Mensagem(F f)
{
    try {
        f();
    } catch (const platform::Exception& e) {
        return e.message();
    }
    return QStringLiteral("(nada)");
}

} // namespace

TEST(BancoInterBS2, SharedCodeTables)
{
    TDODaBoleto a, b;
    Inter(a);
    BS2(b);
    TDODaBancoClass& inter = a.Banco().BancoClass();
    TDODaBancoClass& bs2 = b.Banco().BancoClass();
    EXPECT_EQ(inter.TipoOcorrenciaParaCodigo(T::toRemessaRegistrar), QStringLiteral("02"));
    EXPECT_EQ(inter.DescricaoTipoOcorrencia(T::toRemessaRegistrar), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(inter.TipoOcorrenciaParaCodigo(T::toRetornoBaixaSimples), QStringLiteral("07"));
    EXPECT_EQ(bs2.TipoOcorrenciaParaCodigo(T::toRetornoBaixaSimples), QStringLiteral("09"));
    EXPECT_EQ(inter.DescricaoTipoOcorrencia(T::toRetornoBaixaSimples), QStringLiteral("07-Baixa Simples"));
    EXPECT_EQ(bs2.DescricaoTipoOcorrencia(T::toRetornoBaixaSimples), QString());
    EXPECT_EQ(bs2.DescricaoTipoOcorrencia(T::toRetornoLiquidadoParcialmente), QStringLiteral("07-Baixa Simples"));
    EXPECT_EQ(inter.DescricaoTipoOcorrencia(T::toRetornoAlteracaoDadosNovaEntrada), QString());
    EXPECT_EQ(bs2.TipoOcorrenciaParaCodigo(T::toRetornoTarifaMensalExclusaoNegativacaoExpressaPorLiquidacao),
              QStringLiteral("93"));
    for (TDODaBancoClass* l : {&inter, &bs2}) {
        EXPECT_EQ(l->DescricaoMotivoRejeicao(T::toRetornoRegistroRecusado, 14),
                  QStringLiteral("NOSSO NÚMERO -NOSSO NÚMERO JÁ REGISTRADO NO CADASTRO DO BANCO OU FORA DA FAIXA"));
        EXPECT_EQ(l->DescricaoMotivoRejeicao(T::toRetornoEntradaRejeitadaCarne, 14),
                  l->DescricaoMotivoRejeicao(T::toRetornoRegistroRecusado, 14));
        EXPECT_EQ(l->DescricaoMotivoRejeicao(T::toRetornoInstrucaoRejeitada, 23),
                  l->DescricaoMotivoRejeicao(T::toRetornoInstrucaoRejeitada, 26));
        EXPECT_EQ(l->DescricaoMotivoRejeicao(T::toRetornoAlegacaoDoSacado, 1461), QStringLiteral("QUE PAGARÁ O TÍTULO EM:"));
        EXPECT_EQ(l->DescricaoMotivoRejeicao(T::toRetornoChequeDevolvido, 13),
                  QStringLiteral("CONTA ENCERRADA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"));
        EXPECT_EQ(l->DescricaoMotivoRejeicao(T::toRetornoLiquidado, 3), QStringLiteral("03 - Outros Motivos"));
        EXPECT_EQ(l->DescricaoMotivoRejeicao(T::toRetornoAlegacaoDoSacado, 2000), QStringLiteral("20 - Outros Motivos"));
        EXPECT_EQ(l->DescricaoMotivoRejeicao(T::toRetornoBaixaRejeitada, 2), QStringLiteral("02 - Outros Motivos"));
        for (int codigo : {1, 3, 0, -5, 48, 2147483647})
            EXPECT_EQ(l->CodigoParaTipoOcorrenciaRemessa(codigo), T::toRemessaRegistrar) << codigo;
        EXPECT_EQ(l->CodigoParaTipoOcorrenciaRemessa(47), T::toRemessaCedenteSolicitaDispensaJuros);
        EXPECT_EQ(l->CodigoParaTipoOcorrenciaRemessa(37), T::toRemessaAlterarVencimentoSustarProtesto);
        EXPECT_EQ(l->CodigoParaTipoOcorrenciaRemessa(10), T::toRemessaCancelarInstrucaoProtesto);
        EXPECT_EQ(Mensagem([&] { l->GerarHeaderRemessaCNAB240(1); }),
                  QStringLiteral("Não permitido para o layout deste banco."));
        EXPECT_EQ(Mensagem([&] { l->LerArquivoRetornoCNAB240({}); }), QStringLiteral("Não permitido para o layout deste banco."));
    }
    EXPECT_EQ(inter.CodigoParaTipoOcorrencia(99), T::toTipoOcorrenciaNenhum);
    EXPECT_EQ(bs2.CodigoParaTipoOcorrencia(10), T::toRetornoBaixaAutomatica);
    EXPECT_EQ(bs2.CodigoParaTipoOcorrencia(7), T::toTipoOcorrenciaNenhum);
}

TEST(BancoInter, NossoNumeroByCarteira)
{
    TDODaBoleto boleto;
    Inter(boleto);
    TDODaBanco& banco = boleto.Banco();
    TDODaTitulo& t = Titulo(boleto, QStringLiteral("110"), QStringLiteral("1"));
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("0000000001"));
    EXPECT_EQ(banco.TamanhoMaximoNossoNum(), 10);
    EXPECT_EQ(banco.BancoClass().CalcularDigitoNossoNumero(t), QStringLiteral("4"));
    EXPECT_EQ(banco.NossoNumeroFormatado(t), QStringLiteral("00019/110/0000000001-4"));
    EXPECT_EQ(banco.CodigoBarras44(t).mid(19), QStringLiteral("0001110123456700000000014"));

    TDODaTitulo& u = Titulo(boleto, QStringLiteral("112"), QStringLiteral("12345678901"));
    EXPECT_EQ(banco.TamanhoMaximoNossoNum(), 11);
    EXPECT_EQ(banco.NossoNumeroFormatado(u), QStringLiteral("00019/112/1234567890-1"));
    EXPECT_EQ(banco.CodigoBarras44(u).mid(19), QStringLiteral("0001112123456712345678901"));
    EXPECT_EQ(banco.AgenciaCodigoCedenteFormatado(u), QStringLiteral("00019/012345678"));
    EXPECT_THROW(Titulo(boleto, QStringLiteral("110"), QStringLiteral("12345678901")), EDODaBoleto);

    TDODaTitulo& zero = Titulo(boleto, QStringLiteral("110"), QStringLiteral("0"));
    EXPECT_EQ(Mensagem([&] { banco.CodigoBarras44(zero); }), QStringLiteral("Banco INTER Nosso Número não Informado"));
}

TEST(BancoInter, DetailColumns)
{
    TDODaBoleto boleto;
    Inter(boleto);
    TDODaTitulo& t = Titulo(boleto, QStringLiteral("112"), QStringLiteral("12345678901"));
    t.SeuNumero = QStringLiteral("ped-1");
    t.PercentualMulta = 2;
    t.DataMulta = QDate(2025, 2, 11);
    t.ValorMoraJuros = 1;
    t.CodigoMoraJuros = TDODaCodigoJuros::cjTaxaMensal;
    t.DataMoraJuros = QDate(2025, 2, 11);
    t.DataLimitePagto = t.Vencimento().addDays(30);
    t.Mensagem = QStringList{QStringLiteral("Não receber"), QStringLiteral("após 30 dias")};
    t.Sacado().Pessoa = TDODaPessoa::pJuridica;
    t.Sacado().NomeSacado = QStringLiteral("Comércio de Pães");
    t.Sacado().Logradouro = QStringLiteral("Rua  das Flores");
    t.Sacado().Numero = QStringLiteral("12");
    t.Sacado().Cidade = QStringLiteral("São Paulo");
    t.Sacado().CEP = QStringLiteral("01000-100");
    const QStringList d = Detalhe(boleto, t);
    ASSERT_EQ(d.size(), 1);
    const QString& l = d.at(0);
    EXPECT_EQ(l.size(), 400);
    EXPECT_EQ(Col(l, 21, 37), QStringLiteral("11200010123456780"));
    EXPECT_EQ(Col(l, 66, 100), QStringLiteral("2" "0000000000000" "0200" "110225" "00000000000"));
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("00000000000")); // the bank gives the number
    EXPECT_EQ(Col(l, 140, 141), QStringLiteral("30"));
    EXPECT_EQ(Col(l, 148, 150), QStringLiteral("01N"));
    EXPECT_EQ(Col(l, 160, 183), QStringLiteral("2" "0000000000000" "0100" "110225"));
    EXPECT_EQ(Col(l, 237, 260), QStringLiteral("COMERCIO DE PAES        "));
    EXPECT_EQ(Col(l, 277, 316), QStringLiteral("RUA DAS FLORES 12 SAO PAULO").leftJustified(40));
    EXPECT_EQ(Col(l, 317, 324), QStringLiteral("01000100"));
    // Accented letters are upper-cased too.
    EXPECT_EQ(Col(l, 325, 394), QStringLiteral("NÃO RECEBER APÓS 30 DIAS").leftJustified(70));

    const struct {
        const char* especie;
        int limite;
        const char *email, *avalista, *esperado; // 140-141 | 148-149 | records
    } casos[] = {
        {"NP", 45, "", "", "00|NP|1"},
        {"X", 60, "ana@exemplo.com", "", "60| X|2"},
        {"DM", 30, "", "123.456.789-09", "30|01|2"},
    };
    for (const auto& c : casos) {
        TDODaTitulo& u = Titulo(boleto, QStringLiteral("110"), QStringLiteral("1"));
        u.EspecieDoc = QLatin1String(c.especie);
        u.DataLimitePagto = u.Vencimento().addDays(c.limite);
        u.Sacado().Email = QLatin1String(c.email);
        u.Sacado().SacadoAvalista().CNPJCPF = QLatin1String(c.avalista);
        u.Sacado().SacadoAvalista().NomeAvalista = QStringLiteral("José");
        const QStringList r = Detalhe(boleto, u);
        EXPECT_EQ(QStringList({Col(r.at(0), 140, 141), Col(r.at(0), 148, 149), QString::number(r.size())}).join(u'|'),
                  QLatin1String(c.esperado));
        EXPECT_EQ(Col(r.at(0), 90, 100), QStringLiteral("00000000014"));
        if (r.size() == 2) {
            EXPECT_EQ(Col(r.at(1), 395, 400), QStringLiteral("000003"));
            if (*c.avalista) {
                EXPECT_EQ(Col(r.at(1), 62, 137), QStringLiteral("0100012345678909") + QStringLiteral("JOSE").rightJustified(60));
            } else {
                EXPECT_EQ(Col(r.at(1), 2, 394), QStringLiteral("ANA@EXEMPLO.COM").leftJustified(393));
            }
        }
    }
}

TEST(BancoInter, RemittanceFileNameAndTrailer)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    TDODaBoleto boleto;
    Inter(boleto);
    boleto.DirArqRemessa = pasta.path();
    boleto.NomeArqRemessa = QStringLiteral("meu.rem");
    Titulo(boleto, QStringLiteral("110"), QStringLiteral("1")).Sacado().Email = QStringLiteral("a@b.c");
    Titulo(boleto, QStringLiteral("110"), QStringLiteral("2"));
    boleto.GerarRemessa(5);
    EXPECT_EQ(boleto.NomeArqRemessa, QStringLiteral("CI400_001_0000005.rem"));
    QFile f(pasta.filePath(QStringLiteral("CI400_001_0000005.rem")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList l = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(Col(l.at(0), 111, 117), QStringLiteral("0000005"));
    EXPECT_EQ(Col(l.at(3), 395, 400), QStringLiteral("000004"));
    EXPECT_EQ(Col(l.at(4), 1, 7), QStringLiteral("9000003"));
    EXPECT_EQ(Col(l.at(4), 395, 400), QStringLiteral("000005"));
}

TEST(BancoInter, ReturnReading)
{
    auto linha = [](const QString& carteira, const QString& ocorrencia, const QString& nosso) {
        QString l(400, u' ');
        Put(l, 1, QStringLiteral("1"));
        Put(l, 24, QStringLiteral("00010123456780"));
        Put(l, 38, QStringLiteral("PED-1"));
        Put(l, 71, nosso);
        Put(l, 87, carteira + ocorrencia + QStringLiteral("150125NF-1"));
        Put(l, 119, QStringLiteral("1002250000000010000"));
        Put(l, 160, QStringLiteral("0000000010050160125"));
        Put(l, 182, QStringLiteral("COMERCIO DE PAES"));
        Put(l, 227, QStringLiteral("33000167000101"));
        Put(l, 241, QStringLiteral("CEP INVALIDO"));
        return l;
    };
    TDODaBoleto boleto;
    Inter(boleto);
    Ler(boleto, {HeaderInter(), linha(QStringLiteral("110"), QStringLiteral("06"), QStringLiteral("00000000014")),
                 linha(QStringLiteral("112"), QStringLiteral("03"), QStringLiteral("12345678901")),
                 linha(QStringLiteral("110"), QStringLiteral("99"), QStringLiteral("00000000014")), kTrailer});
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 1, 15));
    ASSERT_EQ(boleto.ListadeBoletosCount(), 3);
    const TDODaTitulo& a = boleto.ListadeBoletos(0);
    EXPECT_EQ(a.OcorrenciaOriginal().Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(a.NossoNumero(), QStringLiteral("0000000001"));
    EXPECT_EQ(a.Vencimento(), QDate(2025, 2, 10));
    EXPECT_EQ(a.ValorRecebido, platform::Currency::FromString(QStringLiteral("100.50"), u'.'));
    EXPECT_EQ(a.DataCredito, QDate(2025, 1, 16));
    EXPECT_EQ(a.Sacado().CNPJCPF, QStringLiteral("33000167000101"));
    EXPECT_TRUE(a.DescricaoMotivoRejeicaoComando.isEmpty());
    const TDODaTitulo& b = boleto.ListadeBoletos(1);
    EXPECT_EQ(b.NossoNumero(), QStringLiteral("12345678901"));
    EXPECT_EQ(b.DescricaoMotivoRejeicaoComando.value(0), QStringLiteral("CEP INVALIDO").leftJustified(140));
    EXPECT_EQ(boleto.ListadeBoletos(2).OcorrenciaOriginal().Tipo, T::toTipoOcorrenciaNenhum);
    EXPECT_EQ(boleto.Cedente().Nome, QStringLiteral("Padaria"));

    // Eleven digits for a carteira of ten: refused, the slips of the last reading stay.
    boleto.LerNossoNumeroCompleto = true;
    try {
        Ler(boleto, {HeaderInter(), linha(QStringLiteral("110"), QStringLiteral("06"), QStringLiteral("12345678901")), kTrailer});
        ADD_FAILURE() << "eleven digits read for carteira 110";
    } catch (const EDODaBoleto& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Tamanho Máximo do Nosso Número é: 10"));
    }
    EXPECT_EQ(boleto.ListadeBoletosCount(), 3);
    // Cut before its trailer.
    EXPECT_THROW(Ler(boleto, {HeaderInter(), linha(QStringLiteral("110"), QStringLiteral("06"), QStringLiteral("1"))}),
                 EDODaBoleto);
    EXPECT_EQ(boleto.ListadeBoletosCount(), 3);
    boleto.NomeArqRetorno = QStringLiteral("ret.txt");
    EXPECT_EQ(Mensagem([&] { boleto.Banco().LerArquivoRetornoCNAB400({Header(QStringLiteral("341")), kTrailer}); }),
              QStringLiteral("ret.txtnão é um arquivo de retorno do INTER"));

    boleto.LeCedenteRetorno = true;
    boleto.LerNossoNumeroCompleto = false;
    Ler(boleto, {HeaderInter(), linha(QStringLiteral("110"), QStringLiteral("06"), QStringLiteral("00000000014")), kTrailer});
    EXPECT_EQ(boleto.Cedente().Nome, QStringLiteral("PADARIA DO BANCO"));
    EXPECT_EQ(boleto.Cedente().Conta(), QStringLiteral("123456780"));
}

TEST(BancoBS2, DigitByVersionAndFreeField)
{
    TDODaBoleto boleto;
    BS2(boleto);
    TDODaBanco& banco = boleto.Banco();
    TDODaTitulo& t = Titulo(boleto, QStringLiteral("09"), QStringLiteral("12345678901"));
    EXPECT_EQ(banco.BancoClass().CalcularDigitoNossoNumero(t), QStringLiteral("1")); // sum 254, remainder 1
    EXPECT_EQ(banco.NossoNumeroFormatado(t), QStringLiteral("23456789011"));
    EXPECT_EQ(banco.BancoClass().MontarCampoLivre(t), QStringLiteral("001000001234523456789011" "8"));
    EXPECT_EQ(banco.CodigoBarras44(t).left(3), QStringLiteral("218"));
    EXPECT_EQ(banco.AgenciaCodigoCedenteFormatado(t), QStringLiteral("0001/12345"));
    banco.SetLayoutVersaoArquivo(6);
    EXPECT_EQ(banco.BancoClass().CalcularDigitoNossoNumero(t), QStringLiteral("0"));
    EXPECT_EQ(banco.NossoNumeroFormatado(Titulo(boleto, QStringLiteral("09"), QStringLiteral("1"))),
              QStringLiteral("00000000019"));
}

TEST(BancoBS2, DetailByVersion)
{
    const struct {
        int versao;
        const char* especie;
        bool baixar;
        const char* carteira;
        const char* esperado; // 17-31 | 91 | 104-107 | 110-111 | 148-149 | 195-218 | records
    } casos[] = {
        {1, "ds", false, "09", "000000000000000|2|0000|01|06|00000000000" "0000000000000|1"},
        {2, "DM", true, "41", "000000000000000|2|0000|09|N0|           " "0000000000150|2"},
        {2, "NP", false, "09", "000000000000000|2|0000|01|N9|           " "0000000000150|1"},
    };
    for (const auto& c : casos) {
        TDODaBoleto boleto;
        BS2(boleto);
        boleto.Banco().SetLayoutVersaoArquivo(c.versao);
        TDODaTitulo& t = Titulo(boleto, QLatin1String(c.carteira), QStringLiteral("1"));
        t.EspecieDoc = QLatin1String(c.especie);
        t.ValorAbatimento = platform::Currency::FromString(QStringLiteral("1.50"), u'.');
        if (c.baixar)
            t.OcorrenciaOriginal().Tipo = T::toRemessaBaixar;
        const QStringList r = Detalhe(boleto, t);
        const QString& l = r.at(0);
        EXPECT_EQ(l.size(), 400);
        EXPECT_EQ(QStringList({Col(l, 17, 31), Col(l, 91, 91), Col(l, 104, 107), Col(l, 110, 111), Col(l, 148, 149),
                               Col(l, 195, 218), QString::number(r.size())})
                      .join(u'|'),
                  QLatin1String(c.esperado))
            << c.versao << c.especie;
        EXPECT_EQ(Col(l, 60, 80), QStringLiteral("000000000190000012345"));
        if (r.size() == 2) {
            EXPECT_EQ(Col(r.at(1), 351, 394), QString(44, u'0'));
            EXPECT_EQ(Col(r.at(1), 395, 400), QStringLiteral("000003"));
        }
    }
}

TEST(BancoBS2, RemittanceFileNameAndReturn)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    TDODaBoleto boleto;
    BS2(boleto);
    boleto.DirArqRemessa = pasta.path();
    EXPECT_EQ(boleto.Banco().NomeArquivoRemessa(), pasta.filePath(QStringLiteral("BS2_REM_15012025_00.rem")));
    QFile f(pasta.filePath(QStringLiteral("BS2_REM_15012025_00.rem")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(boleto.Banco().NomeArquivoRemessa(), pasta.filePath(QStringLiteral("BS2_REM_15012025_01.rem")));

    auto linha = [](const QString& ocorrencia, const QString& especie) {
        QString l(400, u' ');
        Put(l, 1, QStringLiteral("1"));
        Put(l, 60, QStringLiteral("00000000019"));
        Put(l, 81, QStringLiteral("16012025"));
        Put(l, 108, QStringLiteral("09") + ocorrencia + QStringLiteral("15012025NF-1"));
        Put(l, 146, QStringLiteral("100220250000000010000"));
        Put(l, 175, especie);
        Put(l, 253, QStringLiteral("0000000010050"));
        return l;
    };
    Ler(boleto, {Header(QStringLiteral("218")), linha(QStringLiteral("06"), QStringLiteral("1")),
                 linha(QStringLiteral("10"), QStringLiteral(" ")), linha(QStringLiteral("99"), QStringLiteral("5")), kTrailer});
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 1, 15));
    ASSERT_EQ(boleto.ListadeBoletosCount(), 3);
    const TDODaTitulo& a = boleto.ListadeBoletos(0);
    EXPECT_EQ(a.NossoNumero(), QStringLiteral("00000000019"));
    EXPECT_EQ(a.SeuNumero, QStringLiteral("NF-1"));
    EXPECT_EQ(a.EspecieDoc, QStringLiteral("DS"));
    EXPECT_EQ(a.Vencimento(), QDate(2025, 2, 10));
    EXPECT_EQ(a.DataCredito, QDate(2025, 1, 16));
    EXPECT_EQ(a.ValorRecebido, platform::Currency::FromString(QStringLiteral("100.50"), u'.'));
    EXPECT_EQ(boleto.ListadeBoletos(1).OcorrenciaOriginal().Tipo, T::toRetornoBaixaAutomatica);
    EXPECT_EQ(boleto.ListadeBoletos(1).EspecieDoc, QStringLiteral("DM"));
    EXPECT_EQ(boleto.ListadeBoletos(2).EspecieDoc, QStringLiteral("OUT"));
    EXPECT_EQ(boleto.ListadeBoletos(2).OcorrenciaOriginal().Tipo, T::toRetornoInstrucaoRejeitada);

    QString sinal = linha(QStringLiteral("06"), QStringLiteral("0"));
    Put(sinal, 154, QStringLiteral("-"));
    EXPECT_THROW(Ler(boleto, {Header(QStringLiteral("218")), sinal, kTrailer}), platform::Exception);
    EXPECT_EQ(boleto.ListadeBoletosCount(), 3);
    EXPECT_EQ(Mensagem([&] { boleto.Banco().LerArquivoRetornoCNAB400({HeaderInter(), kTrailer}); }),
              QStringLiteral("ret.txtnão é um arquivo de retorno do Banco Bs2"));
}

// Seeded random slips of both carteiras (the nosso número is never zero: the bank refuses a
// barcode without one): a 44-digit barcode of bank 077 whose general digit holds, and a typeable
// line whose field digits hold and which gives the barcode back.
TEST(BancoInter, RandomSlipsGiveValidBarcodesAndTypeableLines)
{
    auto modulo11 = [](const QString& codigo43) {
        int soma = 0, peso = 2;
        for (qsizetype i = codigo43.size() - 1; i >= 0; --i) {
            soma += (codigo43.at(i).unicode() - u'0') * peso;
            peso = peso == 9 ? 2 : peso + 1;
        }
        const int d = 11 - soma % 11;
        return (d == 0 || d > 9) ? 1 : d;
    };
    auto modulo10 = [](const QString& campo) {
        int soma = 0, peso = 2;
        for (qsizetype i = campo.size() - 1; i >= 0; --i) {
            const int p = (campo.at(i).unicode() - u'0') * peso;
            soma += p > 9 ? p / 10 + p % 10 : p;
            peso = peso == 2 ? 1 : 2;
        }
        return (10 - soma % 10) % 10;
    };
    std::mt19937 gerador(20250222);
    for (int i = 0; i < 300; ++i) {
        TDODaBoleto boleto;
        Inter(boleto);
        TDODaTitulo& t = boleto.AdicionarTitulo();
        const QString carteira = gerador() % 2 ? QStringLiteral("112") : QStringLiteral("110");
        t.SetCarteira(carteira);
        const int largura = carteira == QLatin1String("112") ? 11 : 10;
        QString nosso = QString(QChar(u'1' + static_cast<char16_t>(gerador() % 9)));
        const int digitos = static_cast<int>(gerador() % largura);
        for (int d = 0; d < digitos; ++d)
            nosso += QChar(u'0' + static_cast<char16_t>(gerador() % 10));
        t.SetNossoNumero(nosso);
        const QDate vencimento = gerador() % 10 == 0 ? QDate() : QDate(2020, 1, 1).addDays(gerador() % 4018);
        t.SetVencimento(vencimento);
        const qint64 centavos = static_cast<qint64>(gerador() % 10000000000ULL);
        t.SetValorDocumento(platform::Currency::FromRaw(centavos * 100));
        SCOPED_TRACE(QString(carteira + u'/' + nosso).toStdString());

        const QString codigo = boleto.Banco().CodigoBarras44(t);
        ASSERT_EQ(codigo.size(), 44);
        EXPECT_EQ(codigo.left(4), QStringLiteral("0779"));
        EXPECT_EQ(codigo.at(4).unicode() - u'0', modulo11(codigo.left(4) + codigo.mid(5)));
        EXPECT_EQ(codigo.mid(9, 10).toLongLong(), centavos);
        QString numeros = boleto.Banco().LinhaDigitavel(codigo, t);
        numeros.remove(u'.').remove(u' ');
        ASSERT_EQ(numeros.size(), 47);
        const QString campo1 = numeros.mid(0, 10), campo2 = numeros.mid(10, 11), campo3 = numeros.mid(21, 11);
        for (const QString& campo : {campo1, campo2, campo3})
            EXPECT_EQ(campo.right(1).toInt(), modulo10(campo.chopped(1)));
        EXPECT_EQ(campo1.left(4) + numeros.mid(32, 1) + numeros.mid(33, 14) + campo1.mid(4, 5) + campo2.left(10)
                      + campo3.left(10),
                  codigo);
    }
}
