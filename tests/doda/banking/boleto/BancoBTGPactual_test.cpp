// BTG Pactual (208): the nosso-número digit, the free field, the CNAB 240 segments and counts, the
// return columns and the code tables.
#include "doda/banking/banks/DODaBancoBTGPactual.h"
#include "doda/banking/boleto/DODaBoleto.h"

#include "BancoTeste.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace doda;
using doda::teste::Put;
using T = TDODaTipoOcorrencia;

namespace {

void BTG(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBTGPactual);
    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Padaria");
    c.SetAgencia(QStringLiteral("1"));
    c.SetConta(QStringLiteral("1234567"));
    c.ContaDigito = QStringLiteral("8");
    c.CodigoCedente = QStringLiteral("99887");
    c.Convenio = QStringLiteral("123456");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    boleto.Relogio = [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 10, 11)); };
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const QString& nosso = QStringLiteral("1"))
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QStringLiteral("1"));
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

QStringList Segmentos(TDODaBoleto& boleto, TDODaTitulo& t)
{
    return boleto.Banco().GerarDetalheRemessaCNAB240(t).split(QStringLiteral("\r\n"));
}

QString Mensagem(const std::function<void()>& f)
{
    try {
        f();
    } catch (const platform::Exception& e) {
        return e.message();
    }
    return QStringLiteral("(nada)");
}

} // namespace

TEST(BancoBTGPactual, DigitFreeFieldAndPrintedForms)
{
    TDODaBoleto boleto;
    BTG(boleto);
    const struct {
        const char *nosso, *digito;
    } casos[] = {{"00000000001", "2"}, {"00000000002", "0"}, {"00000000008", "P"}};
    for (const auto& c : casos)
        EXPECT_EQ(boleto.Banco().BancoClass().CalcularDigitoNossoNumero(Titulo(boleto, QLatin1String(c.nosso))),
                  QLatin1String(c.digito));
    TDODaTitulo& t = boleto.ListadeBoletos(0);
    EXPECT_EQ(boleto.Banco().NossoNumeroFormatado(t), QStringLiteral("001/00000000001-2"));
    EXPECT_EQ(boleto.Banco().BancoClass().MontarCampoLivre(t), QStringLiteral("0001010000000000112345670"));
    EXPECT_EQ(boleto.Banco().CodigoBarras44(t).left(3), QStringLiteral("208"));
    EXPECT_EQ(boleto.Banco().AgenciaCodigoCedenteFormatado(t), QStringLiteral("0001/99887"));
    EXPECT_EQ(Mensagem([&] {
                  QStringList l;
                  boleto.Banco().GerarHeaderRemessaCNAB400(1, l);
              }),
              QStringLiteral("Não permitido para o layout CNAB400 deste banco."));
}

TEST(BancoBTGPactual, SegmentsBySlip)
{
    const struct {
        double multa;
        int linhas;
        const char* segmentos;
    } casos[] = {{0, 0, "PQ"}, {2, 0, "PQR"}, {0, 1, "PQR"}, {0, 2, "PQR"}, {0, 3, "PQRS"}, {0, 8, "PQRS"}};
    for (const auto& c : casos) {
        TDODaBoleto boleto;
        BTG(boleto);
        TDODaTitulo& t = Titulo(boleto);
        t.PercentualMulta = c.multa;
        for (int i = 1; i <= c.linhas; ++i)
            t.Mensagem.append(QStringLiteral("linha %1").arg(i));
        const QStringList s = Segmentos(boleto, t);
        QString letras;
        for (const QString& l : s) {
            EXPECT_EQ(l.size(), 240);
            letras += l.at(13);
        }
        EXPECT_EQ(letras, QLatin1String(c.segmentos)) << c.multa << "/" << c.linhas;
        if (c.linhas == 0 && c.multa > 0) {
            EXPECT_EQ(Col(s.at(2), 66, 89), QStringLiteral("200000000000000000000200"));
            EXPECT_EQ(Col(s.at(2), 100, 179), QString(80, u' '));
        }
        if (c.linhas == 8) {
            EXPECT_EQ(Col(s.at(2), 100, 179), QStringLiteral("linha 1").leftJustified(40) + QStringLiteral("linha 2").leftJustified(40));
            EXPECT_EQ(Col(s.at(3), 18, 218).trimmed(), QStringLiteral("2linha 3").leftJustified(41) + QStringLiteral("linha 4").leftJustified(40)
                                                           + QStringLiteral("linha 5").leftJustified(40)
                                                           + QStringLiteral("linha 6").leftJustified(40) + QStringLiteral("linha 7"));
        }
    }
}

TEST(BancoBTGPactual, SegmentPCodes)
{
    const struct {
        const char* especie;
        T ocorrencia;
        int baixa, limite, protesto; // days after the due date; -1 none
        const char* avalista;
        const char* esperado; // 16-17 | 107-108 | 221-227 | 154-169
    } casos[] = {
        {"dm", T::toRemessaRegistrar, 10, -1, -1, "", "01|02|3001010|0000000000000000"},
        {"XYZ", T::toRemessaAlterarNomeEnderecoSacado, 0, 20, 5, "33.000.167/0001-01", "01|99|1052020|2033000167000101"},
        {"NP", T::toRemessaBaixar, 10, -1, -1, "000.000.000-00", "02|12|3001000|0000000000000000"},
    };
    for (const auto& c : casos) {
        TDODaBoleto boleto;
        BTG(boleto);
        TDODaTitulo& t = Titulo(boleto);
        t.EspecieDoc = QLatin1String(c.especie);
        t.OcorrenciaOriginal().Tipo = c.ocorrencia;
        if (c.baixa >= 0)
            t.DataBaixa = t.Vencimento().addDays(c.baixa);
        if (c.limite >= 0)
            t.DataLimitePagto = t.Vencimento().addDays(c.limite);
        if (c.protesto >= 0)
            t.SetDataProtesto(t.Vencimento().addDays(c.protesto));
        t.Sacado().SacadoAvalista().CNPJCPF = QLatin1String(c.avalista);
        t.Sacado().SacadoAvalista().Pessoa = TDODaPessoa::pJuridica;
        const QStringList s = Segmentos(boleto, t);
        EXPECT_EQ(QStringList({Col(s.at(0), 16, 17), Col(s.at(0), 107, 108), Col(s.at(0), 221, 227),
                               Col(s.at(1), 154, 169)})
                      .join(u'|'),
                  QLatin1String(c.esperado))
            << c.especie;
    }
}

TEST(BancoBTGPactual, FileCountsAndTotals)
{
    TDODaBoleto boleto;
    BTG(boleto);
    for (int i = 0; i < 3; ++i)
        Titulo(boleto, QString::number(i + 1)).SetValorDocumento(platform::Currency::FromString(QStringLiteral("10.25"), u'.'));
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    boleto.GerarRemessaStream(4, out);
    const QStringList l = QString::fromLatin1(out.data()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(l.size(), 10);
    EXPECT_EQ(Col(l.at(0), 144, 171), QStringLiteral("05032024091011000004103" "01600"));
    EXPECT_EQ(Col(l.at(1), 1, 17), QStringLiteral("20800011R01  060 "));
    EXPECT_EQ(Col(l.at(7), 9, 13), QStringLiteral("00006"));
    EXPECT_EQ(Col(l.at(8), 18, 46), QStringLiteral("000008" "000000" "00000000000003075"));
    EXPECT_EQ(Col(l.at(9), 18, 29), QStringLiteral("000001000010"));

    // A second file starts its counts again, also after a file that failed half-way.
    boleto.Banco().GerarHeaderRemessaCNAB240(5);
    boleto.Banco().GerarDetalheRemessaCNAB240(boleto.ListadeBoletos(0));
    QBuffer outra;
    outra.open(QIODevice::WriteOnly);
    boleto.GerarRemessaStream(5, outra);
    const QStringList m = QString::fromLatin1(outra.data()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(Col(m.at(8), 18, 46), Col(l.at(8), 18, 46));
}

TEST(BancoBTGPactual, CodeTables)
{
    TDODaBoleto boleto;
    BTG(boleto);
    TDODaBancoClass& b = boleto.Banco().BancoClass();
    EXPECT_EQ(b.CodigoParaTipoOcorrencia(1), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.TipoOcorrenciaParaCodigo(T::toRetornoOutrasOcorrencias), QString());
    EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoOutrasOcorrencias), QString());
    EXPECT_EQ(b.CodigoParaTipoOcorrencia(0), T::toTipoOcorrenciaNenhum);
    EXPECT_EQ(b.CodigoParaTipoOcorrencia(62), T::toRetornoTituloSustadoJudicialmente);
    EXPECT_EQ(b.CodigoParaTipoOcorrencia(63), T::toRetornoTituloSustadoJudicialmente);
    EXPECT_EQ(b.TipoOcorrenciaParaCodigo(T::toRetornoTituloSustadoJudicialmente), QStringLiteral("63"));
    EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoRecebimentoInstrucaoConcederDesconto), QString());
    EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoChequePendenteCompensacao),
              QStringLiteral("50 – Título pago com cheque pendente de compensação"));
    const struct {
        T tipo;
        int motivo;
        const char* texto;
    } casos[] = {
        {T::toRetornoRegistroRecusado, 90, "XX-Outros motivos"},
        {T::toRetornoRegistroRecusado, 0, "XX-Outros motivos"},
        {T::toRetornoRegistroRecusado, 47, "47-Endereço do Pagador Não Informado"},
        {T::toRetornoRegistroRecusado, 91, "91--mail/número do celular do Pagador não informado"},
        {T::toRetornoAlteracaoDadosRejeitados, 99, "99-Rejeição da alteração do número do título dado pelo Beneficiário"},
        {T::toRetornoLiquidado, 20, ""},
        {T::toRetornoBaixaAutomatica, 37, "37-Liquidado por meio de Central de Atendimento (Telefone)"},
        {T::toRetornoDebitoTarifas, 21, ""},
        {T::toRetornoDebitoTarifas, 20, "20-Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
        {T::toRetornoTituloEmSer, 1, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(b.DescricaoMotivoRejeicao(c.tipo, c.motivo), QString::fromUtf8(c.texto)) << c.motivo;
}

TEST(BancoBTGPactual, ReturnColumnsAndRefusals)
{
    TDODaBoleto boleto;
    BTG(boleto);
    auto header = [] {
        QString h(240, u' ');
        Put(h, 1, QStringLiteral("20800000"));
        Put(h, 18, QStringLiteral("211222333000181"));
        Put(h, 143, QStringLiteral("2060420240910110000161030"));
        return h;
    };
    auto segT = [](const QString& ocorrencia, const QString& motivos) {
        QString l(240, u' ');
        Put(l, 1, QStringLiteral("2080001300001T "));
        Put(l, 16, ocorrencia);
        Put(l, 38, QStringLiteral("00000000001"));
        Put(l, 58, QStringLiteral("1NF-1"));
        Put(l, 74, QStringLiteral("05042024000000000010000"));
        Put(l, 199, QString(15, u'0'));
        Put(l, 214, motivos);
        return l;
    };
    auto segU = [](const QString& pagador) {
        QString l(240, u' ');
        Put(l, 1, QStringLiteral("2080001300002U "));
        Put(l, 18, QString(120, u'0'));
        Put(l, 78, QStringLiteral("000000000010000"));
        Put(l, 138, QStringLiteral("0604202408042024"));
        Put(l, 158, pagador);
        return l;
    };
    const QString trailerLote = QStringLiteral("20800015") + QString(232, u' ');
    const QString trailer = QStringLiteral("20899999") + QString(232, u' ');
    auto ler = [&](const QStringList& linhas) {
        QBuffer in;
        in.setData((doda::teste::FecharRetorno(linhas).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        in.open(QIODevice::ReadOnly);
        boleto.NomeArqRetorno = QStringLiteral("btg.ret");
        boleto.LerRetorno(&in);
    };
    ler({header(), segT(QStringLiteral("03"), QStringLiteral("4790")), segU(QStringLiteral("07042024")),
         segT(QStringLiteral("06"), QStringLiteral("00  ")), segU(QStringLiteral("00000000")), trailerLote, trailer});
    ASSERT_EQ(boleto.ListadeBoletosCount(), 2);
    const TDODaTitulo& a = boleto.ListadeBoletos(0);
    EXPECT_EQ(a.NossoNumero(), QStringLiteral("00000000001"));
    EXPECT_EQ(a.Carteira(), QStringLiteral("1N"));
    // The document number runs 20 columns from 59, into the due date.
    EXPECT_EQ(a.NumeroDocumento, QString(QStringLiteral("NF-1").leftJustified(15) + QStringLiteral("05042")));
    EXPECT_EQ(a.OcorrenciaOriginal().Tipo, T::toRetornoRegistroRecusado);
    EXPECT_EQ(a.MotivoRejeicaoComando, (QStringList{QStringLiteral("47"), QStringLiteral("90")}));
    EXPECT_EQ(a.DescricaoMotivoRejeicaoComando.value(1), QStringLiteral("XX-Outros motivos"));
    EXPECT_EQ(a.DataOcorrencia, QDate(2024, 4, 7));
    const TDODaTitulo& b = boleto.ListadeBoletos(1);
    EXPECT_TRUE(b.MotivoRejeicaoComando.isEmpty());
    EXPECT_EQ(b.DataOcorrencia, QDate(2024, 4, 6));

    boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
    EXPECT_EQ(Mensagem([&] { boleto.Banco().LerArquivoRetornoCNAB400({QStringLiteral("x")}); }),
              QStringLiteral("Não permitido para o layout CNAB400 deste banco."));
    // Cut before its trailer: refused, the slips of the last reading stay.
    EXPECT_THROW(ler({header(), segT(QStringLiteral("06"), QString()), segU(QString())}), EDODaBoleto);
    EXPECT_EQ(boleto.ListadeBoletosCount(), 2);
}
