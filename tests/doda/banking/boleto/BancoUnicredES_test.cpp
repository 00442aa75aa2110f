// Unicred do Brasil (bank 136), built on Unicred RS: the nosso número checked alone, the protest
// and pledge codes, its code tables, the CNAB 240 headers and numbering, the CNAB 400 detail and
// the return readers, which give the nosso-número width back whatever happens.
#include "doda/banking/banks/DODaBancoUnicredES.h"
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

TDODaBancoUnicredES& Unicred(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobUnicredES);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Cooperativa Teste");
    c.SetAgencia(QStringLiteral("0101"));
    c.AgenciaDigito = QStringLiteral("5");
    c.SetConta(QStringLiteral("12345"));
    c.ContaDigito = QStringLiteral("6");
    c.CodigoCedente = QStringLiteral("778899");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    boleto.Relogio = [] { return QDateTime(QDate(2025, 3, 10), QTime(8, 30, 0)); };
    return dynamic_cast<TDODaBancoUnicredES&>(boleto.Banco().BancoClass());
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const char* nosso, const char* valor)
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QStringLiteral("21"));
    t.SetNossoNumero(QLatin1String(nosso));
    t.SetVencimento(QDate(2025, 4, 10));
    t.DataDocumento = QDate(2025, 3, 10);
    t.SetValorDocumento(platform::Currency::FromString(QLatin1String(valor), u'.'));
    t.Sacado().NomeSacado = QStringLiteral("Joao da Silva");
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
    boleto.NomeArqRetorno = QStringLiteral("ret.txt");
    boleto.LerRetorno(&in);
}

} // namespace

TEST(BancoUnicredES, NossoNumeroDigitProtestAndPledgeCodes)
{
    TDODaBoleto boleto;
    TDODaBancoUnicredES& l = Unicred(boleto);
    const struct {
        const char *nosso, *guardado, *digito;
    } casos[] = {
        {"12345", "0000012345", "5"},
        {"1", "0000000001", "9"},
        {"1234567890", "1234567890", "0"}, // remainder 0
    };
    for (const auto& c : casos) {
        TDODaTitulo& t = Titulo(boleto, c.nosso, "1.00");
        EXPECT_EQ(t.NossoNumero(), QLatin1String(c.guardado));
        EXPECT_EQ(l.NossoNumeroFormatado(t), QLatin1String(c.guardado) + u'-' + QLatin1String(c.digito));
    }
    TDODaTitulo& t = boleto.ListadeBoletos(0);
    const char* const protestos = "012346";
    for (int i = 0; i < 6; ++i) {
        t.CodigoNegativacao = static_cast<TDODaCodigoNegativacao>(i);
        EXPECT_EQ(l.CodigoProtesto(t), QLatin1String(protestos + i, 1)) << i;
    }
    t.CaracTitulo = TDODaCaracTitulo::tcCaucionada;
    EXPECT_EQ(l.IndicadorTituloCaucionado(t), QStringLiteral("S"));
    t.EspecieDoc = QStringLiteral("CC");
    EXPECT_EQ(l.IndicadorTituloCaucionado(t), QStringLiteral("N"));
    t.EspecieDoc = QStringLiteral("cc");
    EXPECT_EQ(l.IndicadorTituloCaucionado(t), QStringLiteral("S"));
    l.LayoutVersaoArquivo = 84;
    EXPECT_EQ(l.IndicadorTituloCaucionado(t), QStringLiteral(" "));
    EXPECT_EQ(l.TextoLocalPagamento(), QStringLiteral("Pagar preferencialmente nas agencias do UNICRED DO BRASIL"));
    EXPECT_EQ(l.CodigoBarras44(t).left(3), QStringLiteral("136"));
}

TEST(BancoUnicredES, CodeTables)
{
    TDODaBoleto boleto;
    TDODaBancoUnicredES& l = Unicred(boleto);
    EXPECT_EQ(l.CodigoParaTipoOcorrencia(5), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(l.CodigoParaTipoOcorrencia(0), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(l.TipoOcorrenciaParaCodigo(T::toRetornoOutrasOcorrencias), QStringLiteral("02"));
    EXPECT_EQ(l.TipoOcorrenciaParaCodigo(T::toRetornoRegistroConfirmado), QStringLiteral("02"));
    EXPECT_EQ(l.DescricaoTipoOcorrencia(T::toRemessaRegistrar), QStringLiteral("02-Instrução Confirmada"));
    EXPECT_EQ(l.DescricaoTipoOcorrencia(T::toRetornoLiquidado), QStringLiteral("06-Liquidação Normal"));

    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    EXPECT_EQ(l.TipoOcorrenciaRemessaParaCodigo(T::toRemessaAlterarSeuNumero), QStringLiteral("01"));
    EXPECT_EQ(l.DescricaoTipoOcorrencia(T::toRemessaAlterarSeuNumero), QStringLiteral("02-Instrução Confirmada"));
    EXPECT_EQ(l.DescricaoTipoOcorrencia(T::toRemessaAlterarControleParticipante), QStringLiteral("22-Alteração do seu número"));
    EXPECT_EQ(l.TipoOcorrenciaRemessaParaCodigo(T::toRemessaCancelarInstrucaoProtestoBaixa), QStringLiteral("25"));
    boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
    EXPECT_EQ(l.TipoOcorrenciaRemessaParaCodigo(T::toRemessaAlterarSeuNumero), QStringLiteral("22"));
    EXPECT_EQ(l.TipoOcorrenciaRemessaParaCodigo(T::toRemessaCancelarInstrucaoProtestoBaixa), QStringLiteral("01"));

    for (int codigo : {3, 41, -1})
        EXPECT_EQ(l.DescricaoMotivoRejeicao(T::toRetornoLiquidado, codigo), QStringLiteral("XX – Evento Não Mapeado"));
    EXPECT_EQ(l.DescricaoMotivoRejeicao(T::toRetornoLiquidado, 9), QStringLiteral("09 – Protestar"));

    bool achou = true;
    for (const char* codigo : {"2", "0", "ZZ", "e10"}) {
        l.DescricaoComplementoOcorrencia(QLatin1String(codigo), achou);
        EXPECT_FALSE(achou) << codigo;
    }
    EXPECT_EQ(l.DescricaoComplementoOcorrencia(QStringLiteral("001"), achou), QStringLiteral("01 - Código do Banco Inválido"));
    EXPECT_TRUE(l.DescricaoComplementoOcorrencia(QStringLiteral("E10"), achou).startsWith(QStringLiteral("E10 – Instrução \"09")));
    EXPECT_EQ(l.DescricaoComplementoOcorrencia(QStringLiteral("00"), achou), QStringLiteral("00 - Sem Complemento a informar"));
    l.TextoCanalLiquidacao(169, achou);
    EXPECT_FALSE(achou);
    EXPECT_EQ(l.TextoCanalLiquidacao(0, achou), QStringLiteral("000 Sem informação relevante"));
}

TEST(BancoUnicredES, Cnab240HeadersNumberingAndTrailers)
{
    TDODaBoleto boleto;
    TDODaBancoUnicredES& l = Unicred(boleto);
    boleto.Cedente().ContaDigito = QStringLiteral("12");
    boleto.Cedente().UF = QStringLiteral("SC");
    TDODaTitulo& a = Titulo(boleto, "1", "100.00");
    a.NumeroDocumento = QStringLiteral("ABCDEFGHIJKL");
    a.ValorMoraJuros = 1.5; // exempt interest kind: code 5 and zeros
    a.CodigoNegativacao = TDODaCodigoNegativacao::cnCodigo8; // protest code 6: no days needed
    TDODaTitulo& b = Titulo(boleto, "2", "20.00");
    b.PercentualMulta = 2;
    b.CodigoMoraJuros = TDODaCodigoJuros::cjValorDia;
    b.ValorMoraJuros = 0.1;
    l.LayoutVersaoLote = 944;
    const QStringList linhas = Remessa(boleto, TDODaLayoutRemessa::c240);
    ASSERT_EQ(linhas.size(), 9); // headers, P Q, P Q R, trailers
    EXPECT_EQ(Col(linhas.at(0), 103, 132), QStringLiteral("UNICRED").leftJustified(30));
    EXPECT_EQ(Col(linhas.at(0), 164, 191), QStringLiteral("08500000000REMESSA-PRODUCAO "));
    EXPECT_EQ(Col(linhas.at(1), 14, 16), QStringLiteral("044"));
    EXPECT_EQ(Col(linhas.at(1), 73, 73), QStringLiteral("1"));
    EXPECT_EQ(boleto.Cedente().DigitoVerificadorAgenciaConta, QStringLiteral("2"));
    EXPECT_EQ(l.Nome, QStringLiteral("UNICRED DO BRASIL"));
    const QString& p1 = linhas.at(2);
    EXPECT_EQ(Col(p1, 63, 77), QStringLiteral("     ABCDEFGHIJ"));
    EXPECT_EQ(Col(p1, 108, 108), QStringLiteral("N"));
    EXPECT_EQ(Col(p1, 118, 141), QStringLiteral("5") + QString(8, u' ') + QString(15, u'0'));
    EXPECT_EQ(Col(p1, 221, 223), QStringLiteral("600"));
    EXPECT_EQ(Col(linhas.at(4), 127, 141), QStringLiteral("000000000000010"));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Col(linhas.at(2 + i), 9, 13), QString::number(i + 1).rightJustified(5, u'0'));
    EXPECT_EQ(Col(linhas.at(7), 18, 46), QStringLiteral("00000700000200000000000012000"));
    EXPECT_EQ(Col(linhas.at(8), 24, 29), QStringLiteral("000009"));
    EXPECT_EQ(a.NumeroDocumento, QStringLiteral("ABCDEFGHIJKL"));

    // Protest by days without a day count is refused.
    a.CodigoNegativacao = TDODaCodigoNegativacao::cnProtestarCorridos;
    EXPECT_EQ(MessageOf<platform::Exception>([&] { l.GerarDetalheRemessaCNAB240(a); }),
              QStringLiteral("Informar a propriedade DiasDeProtesto !"));
    a.SetDiasDeProtesto(5);
    EXPECT_EQ(Col(l.GerarDetalheRemessaCNAB240(a), 221, 223), QStringLiteral("105"));
}

TEST(BancoUnicredES, Cnab400DetailFineAndInterest)
{
    const struct {
        bool fixo;
        double multa;
        const char *valor, *coluna94;
        double juros;
        TDODaCodigoJuros codigoJuros;
        const char* coluna105;
    } casos[] = {
        {true, 2.5, "100.00", "10000000250", 0.0, TDODaCodigoJuros::cjValorDia, "5"},
        {false, 2, "150.00", "10000000300", 1.0, TDODaCodigoJuros::cjTaxaMensal, "2"},
        {false, 0, "150.00", "30000000000", 1.0, TDODaCodigoJuros::cjTaxaDiaria, "4"},
    };
    for (const auto& c : casos) {
        TDODaBoleto boleto;
        TDODaBancoUnicredES& l = Unicred(boleto);
        l.LayoutVersaoLote = 944;
        TDODaTitulo& t = Titulo(boleto, "12345", c.valor);
        t.CodigoMulta = TDODaCodigoMulta::cmValorFixo;
        t.MultaValorFixo = c.fixo;
        t.PercentualMulta = c.multa;
        t.ValorMoraJuros = c.juros;
        t.CodigoMoraJuros = c.codigoJuros;
        t.DataDesconto = QDate(1999, 12, 31);
        t.SeuNumero = QStringLiteral("abc");
        const QStringList linhas = Remessa(boleto, TDODaLayoutRemessa::c400);
        ASSERT_EQ(linhas.size(), 3);
        EXPECT_EQ(Col(linhas.at(0), 80, 94), QStringLiteral("UNICRED        "));
        EXPECT_EQ(l.Nome, QStringLiteral("UNICRED DO BRASIL"));
        const QString& d = linhas.at(1);
        EXPECT_EQ(Col(d, 1, 37), QStringLiteral("100101500000001234560021") + QString(13, u'0'));
        EXPECT_EQ(Col(d, 38, 40), QStringLiteral("ABC"));
        EXPECT_EQ(Col(d, 94, 104), QLatin1String(c.coluna94));
        EXPECT_EQ(Col(d, 105, 107), QLatin1String(c.coluna105) + QStringLiteral("NN"));
        EXPECT_EQ(Col(d, 174, 179), QStringLiteral("000000"));
        EXPECT_EQ(Col(d, 193, 203), QStringLiteral("00000123455"));
        EXPECT_EQ(Col(d, 395, 400), QStringLiteral("000002"));
        if (c.fixo) {
            EXPECT_EQ(t.CodigoMulta, TDODaCodigoMulta::cmValorFixo);
        }
    }
}

namespace {

QString Header400()
{
    QString h = Linha(400);
    Put(h, 1, QStringLiteral("02RETORNO"));
    Put(h, 47, QStringLiteral("COOPERATIVA TESTE"));
    Put(h, 77, QStringLiteral("136"));
    Put(h, 95, QStringLiteral("120325"));
    Put(h, 101, QStringLiteral("0000021"));
    Put(h, 108, QStringLiteral("00000000778899"));
    return h;
}

QString Detalhe400(const char* origem, const char* ocorrencia, const char* motivos)
{
    QString d = Linha(400);
    Put(d, 1, QStringLiteral("1"));
    Put(d, 2, QStringLiteral("02"));
    Put(d, 18, QStringLiteral("01015000123456"));
    Put(d, 46, QStringLiteral("0000000000012345"));
    Put(d, 109, QLatin1String(ocorrencia));
    Put(d, 153, QStringLiteral("0000000010000"));
    Put(d, 319, QLatin1String(motivos));
    Put(d, 327, QLatin1String(origem));
    return d;
}

QString Trailer400()
{
    QString t = Linha(400);
    Put(t, 1, QStringLiteral("9"));
    return t;
}

} // namespace

TEST(BancoUnicredES, Cnab400ReturnKindsMotivesAndWidth)
{
    TDODaBoleto boleto;
    TDODaBancoUnicredES& l = Unicred(boleto);
    Ler(boleto, {Header400(), Detalhe400("02", "06", "  01A5ZZ"), Detalhe400("01", "06", "00000000"), Trailer400()});
    ASSERT_EQ(boleto.ListadeBoletosCount(), 2);
    const TDODaTitulo& a = boleto.ListadeBoletos(0);
    EXPECT_EQ(a.OcorrenciaOriginal().Tipo, T::toRemessaBaixar);
    EXPECT_EQ(a.MotivoRejeicaoComando, (QStringList{"00", "01", "A5", "ZZ"}));
    EXPECT_EQ(a.DescricaoMotivoRejeicaoComando,
              (QStringList{"00 - Sem Complemento a informar", "01 - Código do Banco Inválido", "A5 - Título Liquidado", "ZZ"}));
    EXPECT_EQ(a.NossoNumero(), QStringLiteral("00000000000012345"));
    EXPECT_EQ(boleto.ListadeBoletos(1).OcorrenciaOriginal().Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(boleto.NumeroArquivo, 21);
    EXPECT_EQ(l.TamanhoMaximoNossoNum, 10);

    // Without its trailer, or with a value the bank never sends, the file is refused, the slips
    // stay and the width comes back.
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { Ler(boleto, {Header400(), Detalhe400("01", "06", "")}); }),
              QStringLiteral("ret.txt: a última linha não é o trailer do arquivo de retorno"));
    QString hostil = Detalhe400("01", "06", "");
    Put(hostil, 153, QStringLiteral("00000000X0000"));
    EXPECT_THROW(Ler(boleto, {Header400(), hostil, Trailer400()}), std::exception);
    EXPECT_EQ(boleto.ListadeBoletosCount(), 2);
    EXPECT_EQ(l.TamanhoMaximoNossoNum, 10);

    // A header and a trailer alone empty the list.
    Ler(boleto, {Header400(), Trailer400()});
    EXPECT_EQ(boleto.ListadeBoletosCount(), 0);
}

TEST(BancoUnicredES, Cnab240ReturnNossoNumeroComplementAndChannel)
{
    TDODaBoleto boleto;
    TDODaBancoUnicredES& l = Unicred(boleto);
    QString h = Linha(240);
    Put(h, 1, QStringLiteral("13600000         211222333000181"));
    Put(h, 143, QStringLiteral("2"));
    QString t = Linha(240);
    Put(t, 1, QStringLiteral("1360001300001T 06"));
    Put(t, 39, QStringLiteral("1234567890123456789"));
    Put(t, 58, QStringLiteral("1"));
    Put(t, 59, QStringLiteral("DOC-1"));
    Put(t, 82, QStringLiteral("000000000010000"));
    Put(t, 214, QStringLiteral("01      "));
    QString u = Linha(240);
    Put(u, 1, QStringLiteral("1360001300002U 06"));
    Put(u, 108, QStringLiteral("333000000000500"));
    QString t2 = t, u2 = u;
    Put(t2, 214, QStringLiteral("        "));
    Put(u2, 108, QStringLiteral("999"));
    QString fim = Linha(240);
    Put(fim, 1, QStringLiteral("13699999"));
    Ler(boleto, {h, t, u, t2, u2, fim});
    ASSERT_EQ(boleto.ListadeBoletosCount(), 2);
    TDODaTitulo& a = boleto.ListadeBoletos(0);
    EXPECT_EQ(a.NossoNumero(), QStringLiteral("1234567890123456789"));
    EXPECT_EQ(a.SeuNumero.trimmed(), QStringLiteral("DOC-1"));
    EXPECT_EQ(a.MotivoRejeicaoComando, QStringList{QStringLiteral("01")});
    EXPECT_EQ(a.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("01 - Código do Banco Inválido")});
    EXPECT_EQ(a.CodigoLiquidacaoDescricao, QStringLiteral("333 Pix"));
    EXPECT_EQ(a.ValorOutrasDespesas, platform::Currency());
    TDODaTitulo& b = boleto.ListadeBoletos(1);
    EXPECT_EQ(b.DescricaoMotivoRejeicaoComando, QStringList{QString(8, u' ')});
    EXPECT_EQ(b.CodigoLiquidacaoDescricao, QStringLiteral("999"));
    EXPECT_EQ(l.TamanhoMaximoNossoNum, 10);

    // A wrong beneficiary fails; the width is back all the same.
    Put(h, 19, QStringLiteral("99999999000191"));
    EXPECT_THROW(Ler(boleto, {h, t, u, fim}), EDODaBoleto);
    EXPECT_EQ(l.TamanhoMaximoNossoNum, 10);
    EXPECT_EQ(boleto.ListadeBoletosCount(), 2);
}
