// Banco do Nordeste (bank 004): the nosso-número digit, carteira codes, the derived codes of the
// CNAB 400 detail, the motive texts and the return reader's header, inscription and error flags.
#include "doda/banking/banks/DODaBancoNordeste.h"
#include "doda/banking/boleto/DODaBoleto.h"
#include "BancoTeste.h"
#include "support/message_of.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace doda;
using doda::teste::Put;
using T = TDODaTipoOcorrencia;

namespace {

void Nordeste(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBancoDoNordeste);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Padaria");
    c.SetAgencia(QStringLiteral("1234"));
    c.SetConta(QStringLiteral("12345"));
    c.ContaDigito = QStringLiteral("6");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    boleto.Relogio = [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 10, 11)); };
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const QString& carteira, const QString& nosso)
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(carteira);
    t.SetNossoNumero(nosso);
    t.SetVencimento(QDate(2024, 3, 5));
    t.SetValorDocumento(platform::Currency(100));
    return t;
}

QString Detalhe(TDODaBoleto& boleto, TDODaTitulo& t)
{
    QStringList linhas;
    boleto.Banco().GerarDetalheRemessaCNAB400(t, linhas);
    EXPECT_EQ(linhas.size(), 1);
    return linhas.value(0);
}

QString Linha400(std::initializer_list<std::pair<int, QString>> campos)
{
    QString l(400, u' ');
    for (const auto& [col, texto] : campos)
        Put(l, col, texto);
    return l;
}

QString Header(const QString& banco = QStringLiteral("004"), const QString& data = QStringLiteral("060424"))
{
    return Linha400({{1, QStringLiteral("02RETORNO01")},
                     {27, QStringLiteral("1234")},
                     {33, QStringLiteral("0012345")},
                     {40, QStringLiteral("6")},
                     {77, banco},
                     {95, data},
                     {109, QStringLiteral("00016")}});
}

QString DetalheRetorno(const QString& inscricao, const QString& documento, const QString& valor = QStringLiteral("0000000010000"))
{
    return Linha400({{1, QStringLiteral("1")},
                     {2, inscricao},
                     {4, documento},
                     {63, QStringLiteral("0000001")},
                     {108, QStringLiteral("1")},
                     {109, QStringLiteral("02")},
                     {153, valor}});
}

const QString kTrailer = Linha400({{1, QStringLiteral("9")}});

void Ler(TDODaBoleto& boleto, const QStringList& linhas)
{
    QBuffer in;
    in.setData((doda::teste::FecharRetorno(linhas).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    in.open(QIODevice::ReadOnly);
    boleto.NomeArqRetorno = QStringLiteral("bnb.ret");
    boleto.LerRetorno(&in);
}

} // namespace

TEST(BancoNordeste, NossoNumeroDigitAndCarteiraCodes)
{
    TDODaBoleto boleto;
    Nordeste(boleto);
    const struct {
        const char *nosso, *impresso;
    } digitos[] = {{"1234567", "1234567-9"}, {"6", "0000006-0"}, {"0", "0000000-0"}, {"1", "0000001-9"}};
    for (const auto& d : digitos)
        EXPECT_EQ(boleto.Banco().NossoNumeroFormatado(Titulo(boleto, QStringLiteral("04"), QLatin1String(d.nosso))),
                  QLatin1String(d.impresso));

    const struct {
        const char *carteira, *codigo;
    } carteiras[] = {{"01", "21"}, {"4", "21"}, {"05", "41"}, {"06", "31"}, {"I", "51"}, {"09", "09"}};
    for (const auto& c : carteiras) {
        TDODaTitulo& t = Titulo(boleto, QLatin1String(c.carteira), QStringLiteral("1"));
        EXPECT_EQ(boleto.Banco().CarteiraFormatada(t), QLatin1String(c.codigo)) << c.carteira;
        // Agency, account, digit, nosso número and its digit, carteira code, "000".
        EXPECT_EQ(boleto.Banco().CodigoBarras44(t).mid(19),
                  QStringLiteral("12340012345600000019") + QLatin1String(c.codigo) + QStringLiteral("000"));
    }
    EXPECT_EQ(boleto.Banco().AgenciaCodigoCedenteFormatado(boleto.ListadeBoletos(0)), QStringLiteral("1234 / 0012345-6"));

    // A carteira the table does not know and that is no two digits never reaches a barcode.
    EXPECT_THROW(boleto.Banco().CodigoBarras44(Titulo(boleto, QStringLiteral("X"), QStringLiteral("1"))), EDODaBoleto);
}

TEST(BancoNordeste, DetailCodes)
{
    const struct {
        TDODaCaracTitulo carac;
        TDODaResponEmissao emissao;
        const char* cobranca;
    } cobrancas[] = {
        {TDODaCaracTitulo::tcSimples, TDODaResponEmissao::tbCliEmite, "4"},
        {TDODaCaracTitulo::tcSimples, TDODaResponEmissao::tbBancoEmite, "1"},
        {TDODaCaracTitulo::tcVinculada, TDODaResponEmissao::tbBancoEmite, "2"},
        {TDODaCaracTitulo::tcVinculada, TDODaResponEmissao::tbBancoReemite, "5"},
        {TDODaCaracTitulo::tcCaucionada, TDODaResponEmissao::tbBancoEmite, "I"},
    };
    for (const auto& c : cobrancas) {
        TDODaBoleto boleto;
        Nordeste(boleto);
        boleto.Cedente().CaracTitulo = c.carac;
        boleto.Cedente().ResponEmissao = c.emissao;
        EXPECT_EQ(Detalhe(boleto, Titulo(boleto, QStringLiteral("04"), QStringLiteral("1"))).mid(107, 1), QLatin1String(c.cobranca));
    }

    const struct {
        double multa;
        bool fixa;
        double valor;
        const char *instrucao1, *instrucao2, *especie;
        int dias;
        const char* esperado; // columns 32-33, 148-149, 157-160 and 392-393
    } casos[] = {
        {2.5, true, 100, "6", "", " ND ", 0, "02|11|0600|99"},
        {2.5, true, 0, "", "", "FAT", 5, "00|FA|0000|05"},
        {2.99, false, 100, " 1", "2 ", "DM", 12, "02|01|0102|12"},
    };
    for (const auto& c : casos) {
        TDODaBoleto boleto;
        Nordeste(boleto);
        TDODaTitulo& t = Titulo(boleto, QStringLiteral("04"), QStringLiteral("1"));
        t.PercentualMulta = c.multa;
        t.MultaValorFixo = c.fixa;
        t.SetValorDocumento(platform::Currency(c.valor));
        t.Instrucao1 = QLatin1String(c.instrucao1);
        t.Instrucao2 = QLatin1String(c.instrucao2);
        t.EspecieDoc = QLatin1String(c.especie);
        t.SetDiasDeProtesto(c.dias);
        const QString l = Detalhe(boleto, t);
        EXPECT_EQ(l.size(), 400);
        EXPECT_EQ(QStringList({l.mid(31, 2), l.mid(147, 2), l.mid(156, 4), l.mid(391, 2)}).join(u'|'),
                  QLatin1String(c.esperado));
    }

    // A protest term of three digits does not fit its two columns: refused, naming the field.
    TDODaBoleto boleto;
    Nordeste(boleto);
    TDODaTitulo& t = Titulo(boleto, QStringLiteral("04"), QStringLiteral("1"));
    t.SetDiasDeProtesto(120);
    EXPECT_TRUE(MessageOf<EDODaBoleto>([&] { Detalhe(boleto, t); }).contains(QStringLiteral("Dias de protesto")));
}

TEST(BancoNordeste, OccurrenceAndMotiveTexts)
{
    TDODaBoleto boleto;
    Nordeste(boleto);
    TDODaBancoClass& b = boleto.Banco().BancoClass();
    const struct {
        T tipo;
        int motivo;
        const char* texto;
    } motivos[] = {
        {T::toRetornoLiquidado, 15, "15-Titulo pago com cheque"},
        {T::toRetornoLiquidado, 16, "16 - Outros Motivos"},
        {T::toRetornoRegistroRecusado, 8, "Nosso numero invalido"},
        {T::toRetornoRegistroRecusado, 5, "05-Codigo de Ocorrencia nao numerico"},
        {T::toRetornoBaixaRejeitada, 77, "70-Transferencia para desconto nao permitido para a carteira"},
        {T::toRetornoOcorrenciasDoSacado, 116, "116-Sacado aceita/reconhece o faturamento"},
        {T::toRetornoBaixaSimples, 116, "11 - Outros Motivos"},
        {T::toRetornoDebitoTarifas, 110, "110-Tarifa reg/pagto Bradesco Expresso"},
        {T::toRetornoDebitoTarifas, 108, "10 - Outros Motivos"},
        {T::toRetornoBaixadoViaArquivo, 10, "10=Baixa comandada pelo cliente"},
    };
    for (const auto& m : motivos)
        EXPECT_EQ(b.DescricaoMotivoRejeicao(m.tipo, m.motivo), QString::fromUtf8(m.texto)) << m.motivo;

    EXPECT_EQ(b.CodigoParaTipoOcorrencia(99), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoOutrasOcorrencias), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoAlteracaoSeuNumero), QStringLiteral("22-Alteração de Seu Número"));
    EXPECT_EQ(TDODaBancoNordeste::DescricaoErroPosicao(356), QStringLiteral("77-Dias vencidos superior ao prazo de devolução."));
}

TEST(BancoNordeste, ReturnHeaderAndInscription)
{
    const struct {
        const char* inscricao;
        QString documento;
        TDODaPessoaCedente antes, depois;
    } casos[] = {
        {"11", QStringLiteral("00052998224725"), TDODaPessoaCedente::pJuridica, TDODaPessoaCedente::pFisica},
        {"02", QStringLiteral("11222333000181"), TDODaPessoaCedente::pFisica, TDODaPessoaCedente::pJuridica},
        {"03", QStringLiteral("11222333000181"), TDODaPessoaCedente::pJuridica, TDODaPessoaCedente::pJuridica},
    };
    for (const auto& c : casos) {
        TDODaBoleto boleto;
        Nordeste(boleto);
        boleto.LeCedenteRetorno = true;
        boleto.Cedente().TipoInscricao = c.antes;
        boleto.DataArquivo = QDate(2020, 1, 1);
        Ler(boleto, {Header(QStringLiteral("004"), QStringLiteral("003224")), DetalheRetorno(QLatin1String(c.inscricao), c.documento),
                     kTrailer});
        EXPECT_EQ(boleto.Cedente().TipoInscricao, c.depois) << c.inscricao;
        EXPECT_EQ(boleto.DataArquivo, QDate(2020, 1, 1)); // day "00": the date stays
        ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
        EXPECT_EQ(boleto.ListadeBoletos(0).Carteira(), QStringLiteral("01"));
    }

    TDODaBoleto boleto;
    Nordeste(boleto);
    boleto.DataArquivo = QDate(2020, 1, 1);
    Ler(boleto, {Header(QStringLiteral("004"), QStringLiteral("320424")),
                 DetalheRetorno(QStringLiteral("02"), QStringLiteral("11222333000181"), QStringLiteral("0000000012345")), kTrailer});
    EXPECT_FALSE(boleto.DataArquivo.isValid()); // day 32: no date
    EXPECT_EQ(boleto.ListadeBoletos(0).ValorDocumento(), platform::Currency(123.45));
    EXPECT_EQ(boleto.Cedente().CNPJCPF(), QStringLiteral("11.222.333/0001-81"));
}

TEST(BancoNordeste, RefusedReturnsKeepTheSlips)
{
    const struct {
        QStringList linhas;
        const char* mensagem;
    } casos[] = {
        {{Header(QStringLiteral("237")), DetalheRetorno(QStringLiteral("02"), QStringLiteral("11222333000181")), kTrailer},
         "Arquivo de retorno de banco diferente do Cedente"},
        {{Header(), DetalheRetorno(QStringLiteral("02"), QStringLiteral("99999999000191")), kTrailer},
         "CNPJ\\CPF: 99999999000191 do arquivo não corresponde aos dados do Cedente!"},
        {{Header(), DetalheRetorno(QStringLiteral("02"), QStringLiteral("11222333000181"))},
         "bnb.ret: a última linha não é o trailer do arquivo de retorno"},
        // A value that is no number is never read as some other amount.
        {{Header(), DetalheRetorno(QStringLiteral("02"), QStringLiteral("11222333000181"), QStringLiteral("00000000-1000")), kTrailer},
         nullptr},
    };
    for (const auto& c : casos) {
        TDODaBoleto boleto;
        Nordeste(boleto);
        Titulo(boleto, QStringLiteral("04"), QStringLiteral("1"));
        const QString mensagem = MessageOf<platform::Exception>([&] { Ler(boleto, c.linhas); });
        if (c.mensagem) {
            EXPECT_EQ(mensagem, QString::fromUtf8(c.mensagem));
        }
        EXPECT_EQ(boleto.ListadeBoletosCount(), 1);
        EXPECT_EQ(boleto.ListadeBoletos(0).NossoNumero(), QStringLiteral("0000001"));
    }

    // The layout's own check, for a caller that hands it the lines: the file name glued to the text.
    TDODaBoleto boleto;
    Nordeste(boleto);
    boleto.NomeArqRetorno = QStringLiteral("bnb.ret");
    EXPECT_EQ(MessageOf<platform::Exception>([&] {
                  boleto.Banco().LerArquivoRetornoCNAB400({Header(QStringLiteral("237")), kTrailer});
              }),
              QStringLiteral("bnb.retnão é um arquivo de retorno do Banco do Nordeste"));
}

TEST(BancoNordeste, ErrorFlagsOfAReturnLine)
{
    const struct {
        const char* ocorrencia;
        QStringList textos;
        QDate credito;
    } casos[] = {
        {"51",
         {QStringLiteral("01-Falta valor do IOC."), QStringLiteral("17-Falta Valor do Título."),
          QStringLiteral("18-Vencimento Inválido."), QStringLiteral("19-Data Vencimento Anterior a Emissão."),
          QStringLiteral("20-Falta Vencimento Desconto."), QStringLiteral("21-Data Desconto Inválida."),
          QStringLiteral("22-Data Desconto Posterior ao Vencimento.")},
         QDate()},
        // A payment carries its credit date in the columns 296 to 301: no flags there.
        {"06", {QStringLiteral("01-Falta valor do IOC.")}, QDate(2011, 11, 11)},
    };
    for (const auto& c : casos) {
        TDODaBoleto boleto;
        Nordeste(boleto);
        QString d = DetalheRetorno(QStringLiteral("02"), QStringLiteral("11222333000181"));
        Put(d, 109, QLatin1String(c.ocorrencia));
        Put(d, 280, QStringLiteral("1"));
        Put(d, 296, QStringLiteral("111111"));
        Ler(boleto, {Header(), d, kTrailer});
        ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
        const TDODaTitulo& t = boleto.ListadeBoletos(0);
        EXPECT_EQ(t.DescricaoMotivoRejeicaoComando, c.textos) << c.ocorrencia;
        EXPECT_TRUE(t.MotivoRejeicaoComando.isEmpty());
        EXPECT_EQ(t.DataCredito, c.credito);
    }
}

TEST(BancoNordeste, HeaderAndTrailerOnlyKeepsTheBeneficiarysDocument)
{
    TDODaBoleto boleto;
    Nordeste(boleto);
    Ler(boleto, {Header(), kTrailer});
    EXPECT_EQ(boleto.ListadeBoletosCount(), 0);
    EXPECT_EQ(boleto.Cedente().CNPJCPF(), QStringLiteral("11.222.333/0001-81"));
}
