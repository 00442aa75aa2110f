// The detail groups of the event request: what each event type writes, leaves out and alerts.
#include "doda/dfe/nfe/DODaNFeEnvEvento.h"

#include "doda/dfe/nfe/NFeEventosTeste.h"

#include <gtest/gtest.h>

using namespace doda;
using namespace nfeeventos;
using enum TDODaTipoEvento;

namespace {

struct Lote {
    TEventoNFe ev;
    TInfEvento& Novo(TDODaTipoEvento tipo, const QString& chave = kChave)
    {
        TInfEvento& inf = *ev.Evento->New()->InfEvento;
        inf.tpEvento = tipo;
        inf.chNFe = chave;
        inf.nSeqEvento = 1;
        inf.CNPJ = kCnpj;
        inf.dhEvento = QDateTime(QDate(2024, 3, 15), QTime(10, 0));
        return inf;
    }
    QString Detalhe()
    {
        ev.Versao = QStringLiteral("1.00");
        ev.idLote = 7;
        ev.MontarDocumento();
        return Elementos(ev.Xml, QStringLiteral("detEvento")).value(0);
    }
    QString Alertas() const { return ev.ListaDeAlertas.join(u'\n'); }
};

} // namespace

TEST(TEventoNFeDetalhes, CorrectionLetterAndCancellationTexts)
{
    {
        Lote l;
        TDetEvento& d = *l.Novo(teCCe).detEvento;
        d.xCorrecao = QStringLiteral("Corrigido o endereco de entrega");
        d.SetxCondUso(QString());
        const QString condicoes = Conteudo(l.Detalhe(), QStringLiteral("xCondUso"));
        EXPECT_EQ(condicoes.size(), 525);
        EXPECT_EQ(condicoes, kCondicaoUsoCCe);
        EXPECT_TRUE(l.Detalhe().startsWith(
            QStringLiteral("<detEvento versao=\"1.00\"><descEvento>Carta de Correcao</descEvento><xCorrecao>")));
    }
    {
        Lote l;
        TDetEvento& d = *l.Novo(teCancelamento).detEvento;
        d.nProt = QStringLiteral("135240000000001");
        d.xJust = QStringLiteral("Desistente"); // 10 characters, 15 required
        EXPECT_EQ(Conteudo(l.Detalhe(), QStringLiteral("xJust")), QStringLiteral("Desistente"));
        EXPECT_TRUE(l.Alertas().contains(QStringLiteral("ID:HP21/xJust() - Tamanho menor que o mínimo permitido")))
            << l.Alertas().toStdString();
    }
}

TEST(TEventoNFeDetalhes, EpecPlacesTheRecipientAndTotalsByTheKeysModel)
{
    {   // model 65 without a recipient: the totals straight in detEvento
        Lote l;
        TDetEvento& d = *l.Novo(teEPECNFe, kChave65).detEvento;
        d.cOrgaoAutor = 35;
        d.vNF = platform::Currency(100);
        d.vICMS = platform::Currency(18);
        const QString det = l.Detalhe();
        EXPECT_FALSE(det.contains(QStringLiteral("<dest>")));
        EXPECT_TRUE(det.contains(QStringLiteral("<vNF>100.00</vNF><vICMS>18.00</vICMS></detEvento>"))) << det.toStdString();
        EXPECT_FALSE(det.contains(QStringLiteral("vST")));
    }
    {   // model 55, foreign recipient: idEstrangeiro (empty, alerted) and the totals inside dest
        Lote l;
        TDetEvento& d = *l.Novo(teEPECNFe).detEvento;
        d.dest->UF = QStringLiteral("EX");
        d.vNF = platform::Currency(100);
        const QString det = l.Detalhe();
        EXPECT_TRUE(det.contains(QStringLiteral("<dest><UF>EX</UF><idEstrangeiro></idEstrangeiro><vNF>100.00</vNF>"
                                                "<vICMS>0.00</vICMS><vST>0.00</vST></dest>")))
            << det.toStdString();
        EXPECT_TRUE(l.Alertas().contains(QStringLiteral("ID:HP30/idEstrangeiro() - Nenhum valor informado")));
    }
}

TEST(TEventoNFeDetalhes, DeliveryEventsLeaveOutEmptyOptionalElements)
{
    const struct {
        int nTentativa;
        double lat;
        TtpMotivo motivo;
        const char* tentativa; // the nTentativa element, or nullptr for none
        bool gps;
        bool justificativa;
    } casos[] = {
        {2, -23.5, TtpMotivo::tmOutro, "<nTentativa>002</nTentativa>", true, true},
        {0, 0, TtpMotivo::tmRecusa, nullptr, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nTentativa);
        Lote l;
        TDetEvento& d = *l.Novo(teInsucessoEntregaNFe).detEvento;
        d.nTentativa = c.nTentativa;
        d.latGPS = c.lat;
        d.longGPS = c.lat;
        d.tpMotivo = c.motivo;
        d.xJustMotivo = QStringLiteral("Destinatario ausente no endereco informado");
        const QString det = l.Detalhe();
        EXPECT_EQ(det.contains(QStringLiteral("<nTentativa>")), c.tentativa != nullptr);
        if (c.tentativa) {
            EXPECT_TRUE(det.contains(QString::fromLatin1(c.tentativa)));
        }
        EXPECT_EQ(det.contains(QStringLiteral("<latGPS>")), c.gps);
        EXPECT_EQ(det.contains(QStringLiteral("<longGPS>")), c.gps);
        EXPECT_EQ(det.contains(QStringLiteral("<xJustMotivo>")), c.justificativa);
    }
    Lote l;
    l.Novo(teComprEntregaNFe).detEvento->cOrgaoAutor = 35;
    const QString det = l.Detalhe();
    EXPECT_FALSE(det.contains(QStringLiteral("GPS")));
    EXPECT_TRUE(det.contains(QStringLiteral("<tpAutor>1</tpAutor>")));
}

TEST(TEventoNFeDetalhes, InterestedPartyWritesEveryPartyAndAlertsOverOne)
{
    Lote l;
    TDetEvento& d = *l.Novo(teAtorInteressadoNFe).detEvento;
    d.autXML->New()->CNPJCPF = kCnpj;
    d.autXML->New()->CNPJCPF = QStringLiteral("111.444.777-35");
    d.tpAutorizacao = TAutorizacao::taNaoPermite;
    const QString det = l.Detalhe();
    EXPECT_TRUE(det.contains(QStringLiteral("<autXML><CNPJ>11222333000181</CNPJ></autXML><autXML><CPF>11144477735</CPF>"
                                            "</autXML><tpAutorizacao>0</tpAutorizacao></detEvento>")))
        << det.toStdString();
    EXPECT_TRUE(l.Alertas().contains(
        QStringLiteral("ID:#1/autXML() - Número de ocorrências maior que o máximo permitido - Máximo 1")));
}

TEST(TEventoNFeDetalhes, TaxReformItemsListsValuesAndAcceptance)
{
    {   // 991 items are all written, with one alert
        Lote l;
        TDetEvento& d = *l.Novo(teDestItemConsPessoal).detEvento;
        for (int i = 1; i <= 991; ++i) {
            auto* item = d.gConsumo->New();
            item->nItem = i;
            item->gControleEstoque->qConsumo = 1.5;
        }
        const QString det = l.Detalhe();
        EXPECT_EQ(det.count(QStringLiteral("<gConsumo nItem=")), 991);
        EXPECT_TRUE(det.contains(QStringLiteral("<gConsumo nItem=\"991\"><vIBS>0.00</vIBS><vCBS>0.00</vCBS>"
                                                "<gControleEstoque><qConsumo>1.5000</qConsumo><uConsumo></uConsumo>"
                                                "</gControleEstoque><DFeReferenciado><chaveAcesso></chaveAcesso>"
                                                "<nItem>0</nItem></DFeReferenciado></gConsumo>")));
        EXPECT_EQ(l.ev.ListaDeAlertas.filter(QStringLiteral("ID:#1/gConsumo() - Número de ocorrências maior que o "
                                                             "máximo permitido - Máximo 990"))
                      .size(),
                  1);
    }
    // The acceptance is 0 or 1, as a number for the debit acceptance and as the code for the two
    // succession manifestations; no size alert either way.
    for (TDODaTipoEvento tipo :
         {teAceiteDebitoApuracaoNotaCredito, teManifPedTransfCredIBSSucessao, teManifPedTransfCredCBSSucessao}) {
        Lote l;
        TDetEvento& d = *l.Novo(tipo).detEvento;
        d.cOrgaoAutor = 91;
        d.verAplic = QStringLiteral("1");
        d.SetIndAceitacao(TIndAceitacao::iaNaoAceite);
        EXPECT_EQ(Conteudo(l.Detalhe(), QStringLiteral("indAceitacao")), QStringLiteral("0"));
        EXPECT_TRUE(l.ev.ListaDeAlertas.isEmpty()) << l.Alertas().toStdString();
    }
    {   // a well-formed forecast date raises no alert
        Lote l;
        TDetEvento& d = *l.Novo(teAtualizacaoDataPrevisaoEntrega).detEvento;
        d.cOrgaoAutor = 35;
        d.verAplic = QStringLiteral("1");
        d.dPrevEntrega = QDate(2025, 2, 10);
        EXPECT_EQ(Conteudo(l.Detalhe(), QStringLiteral("dPrevEntrega")), QStringLiteral("2025-02-10"));
        EXPECT_TRUE(l.ev.ListaDeAlertas.isEmpty()) << l.Alertas().toStdString();
    }
}
