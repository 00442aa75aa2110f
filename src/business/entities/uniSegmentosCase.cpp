#include "business/entities/uniSegmentosCase.h"

#include "case/libCaseField.h"
#include "case/libCaseItems.h"
#include "platform/base/traced.h"

#include <QHash>
#include <initializer_list>

namespace ordavo {

namespace {

TSegmentoCaseServices& Services()
{
    static TSegmentoCaseServices services = [] {
        TSegmentoCaseServices s;
        s.CloseScreens = [](TCaseForm&, bool) {};
        s.SetDashboard = [](TCaseForm&, const QString&, bool) { return false; };
        return s;
    }();
    return services;
}

void CloseInput(TCaseForm& aCase)
{
    Services().CloseScreens(aCase, true);
}

void CloseAll(TCaseForm& aCase)
{
    Services().CloseScreens(aCase, false);
}

template <class List>
TCaseItem* ItemByID(List& list, const QString& name)
{
    for (auto& item : list)
        if (item->ID == name) return item.get();
    return nullptr;
}

TCaseField* FieldByID(TCaseForm& aCase, const QString& name)
{
    for (auto& field : aCase.Fields)
        if (field->GetID() == name) return field.get();
    return nullptr;
}

// Sets a visible flag; true when it changed.
bool SetVisible(TCaseItem* item, bool visible)
{
    if (!item || item->Active == visible) return false;
    item->Active = visible;
    return true;
}

// ---- the rules

using Question = bool (*)();

void Fields(TCaseForm& c, std::initializer_list<const char*> names, bool active)
{
    for (const char* name : names) seg_setfield(c, QString::fromLatin1(name), active);
}
void Actions(TCaseForm& c, std::initializer_list<const char*> names, bool visible)
{
    for (const char* name : names) seg_setaction(c, QString::fromLatin1(name), visible);
}
void Reports(TCaseForm& c, std::initializer_list<const char*> names, bool visible)
{
    for (const char* name : names) seg_setreport(c, QString::fromLatin1(name), visible);
}
void Searches(TCaseForm& c, std::initializer_list<const char*> names, bool visible)
{
    for (const char* name : names) seg_setsearch(c, QString::fromLatin1(name), visible);
}

bool Sempre()
{
    return true;
}

// Cases with no item rules, by the question that decides their presence.
struct TPresenca {
    Question Pergunta;
    const char* Casos; // separated by blanks
};

bool ComercioOuVidracaria()
{
    return seg_comercio() || seg_vidracaria();
}

const TPresenca kPresencas[] = {
    {Sempre, "AJUSTE DOCEMITIDO EMPRESA LOGDB LOGSIS LOGSPEED USUARIO"},
    {seg_ponto, "BANCOHORA FALTADIA FERIADO HORARIO PONTO TURNO"},
    {seg_boleto, "BOLETO BOLETOCONTA"},
    {seg_comercio,
     "COMANDABLOQUEIO CONSULTACUSTOBENEFICIOCLIENTE CONSULTACUSTOBENEFICIOFUNCIONARIO "
     "CONSULTACUSTOBENEFICIOPRODUTO VW_LOCAITEM PESSOAPONTO PRODUTOGTIN PRODUTOTOQUECATEG PRODUTOKIT "
     "PRODUTOLOTE PRODUTOPROMO VW_VENDA_CLIENTE VENDACUSTO VENDAFORMA VENDAITEMSUB VENDAPESO VER"},
    {ComercioOuVidracaria, "VENDAIMAGEM"},
    {seg_contrato, "CONTRATOIRRF"},
    {seg_cte,
     "CTE CTECARTA CTECARTAITEM CTEDOC CTEDUP CTEPGTOVINC CTEPGTOVINCEVENTO CTEINUTILIZA CTESEG CTETABELA"},
    {seg_assistencia,
     "EMPRESTIMO ORDEMSERVICO ORDEMSERVICOCUSTO ORDEMSERVICOFORMA ORDEMSERVICOITEM ORDEMSERVICOSTATUS "
     "PESSOAEQUIPAMENTO VW_PESSOAEQUIPAMENTO_HISTORICO RMA"},
    {seg_etiqueta, "ETIQUETA ETIQUETALAYOUT"},
    {seg_festa, "FESTA"},
    {seg_fiscal, "FISCALNUMERO"},
    {seg_fretamento,
     "FRETAMENTO FRETAMENTODESPESA FRETAMENTOITEM FRETAMENTOFORMA FRETAMENTOPASSAGEIRO FRETAMENTOROTA LINHA "
     "LINHAGERA LINHAPASSAGEIRO VW_MOTORISTA_ESCALA"},
    {seg_transporte,
     "FROTACUSTO FROTADESPESA FROTADESPESAITEM FROTAKM FROTAPNEU FROTASAIDA FROTASERVICO "
     "CONSULTAFROTADESPESAHISTORICO"},
    {seg_ibpt, "IBPT"},
    {seg_imobiliaria, "IMOVEL IMOVELFOTO IMOVELPROPRIETARIO PESSOAPREFERENCIA VISITA"},
    {seg_locacao, "LOCA LOCAFORMA LOCAITEM LOCATABELA"},
    {seg_xmlfiscal, "LOGDFE XMLHISTORICO"},
    {seg_mdfe,
     "MDFE MDFECARREGA MDFEDOC MDFEDOCNFE MDFEDOCNFEPERI MDFEDOCNFETRANSP MDFEDOCNFETRANSPCARGA MDFEINFCIOT "
     "MDFEINFCONTRATANTE MDFEINFPAG MDFEINFPAGCOMP MDFEINFPAGINFPRAZO MDFEREBOQUE MDFESEG MDFEVALEPED"},
    {seg_nfe,
     "NFE NFECARTA NFEDET NFEDET_ALTERACFOP NFEDETARMA NFEDETGCRED NFEDETDI NFEDETDIADI NFEDETEXPORT "
     "NFEDETORIGCOMB NFEDETRASTRO NFEDUP NFEINSUCESSO NFEINUTILIZA NFEMANIFESTO NFEPAG NFEREBOQUE NFEREF "
     "NFEVOL"},
    {seg_nfse, "NFSE NFSEDOCDEDRED NFSEGREEREPRES NFSEEVENTO"},
    {seg_pessoa, "PESSOAMENSAGEM"},
    {seg_formapaga, "PESSOASALDO"},
    {seg_caixa, "PAGAMENTODIGITAL PDVCANCELA PDVGAVETA PDVLOG PDVTOTAL"},
    {seg_comerciofrota,
     "PRODUTOACERTO PRODUTOCOMPRA VW_PRODUTO_COMPRAENTREGA VW_PRODUTO_COMPRAHISTORICO PRODUTOEMPRESA "
     "VW_PRODUTO_HISTORICO VW_PRODUTO_SERIAL"},
    {seg_producao,
     "CONSULTAPRODUTOCONSUMO SP_PRODUTOESTOQUEPREVISAO PRODUTOMATERIAPRIMA VW_PRODUTO_PRODUZDIA "
     "CONSULTAPRODUTOPRODUZIDO"},
    {seg_alimentacao, "PRODUTOPRODPROGRAMADA"},
};

// ---- cases with item rules

void Caixa(TCaseForm& c)
{
    c.Enabled = seg_caixa();
    seg_setaction(c, QStringLiteral("AFORMA"), seg_formapaga());
    seg_setaction(c, QStringLiteral("ABOLETO"), seg_boleto());
}

void Contrato(TCaseForm& c)
{
    c.Enabled = seg_contrato();
    Fields(c, {"PES_UUID2", "CLIENTE2", "CTR_JUROSCLIENTE", "CTR_TAXATIPO", "CTR_TAXAINCLUI", "CTR_TAXAPERCENTUAL"},
           seg_repasse());
    Fields(c, {"PES_UUID_FIADOR1", "FIADOR1", "PES_UUID_FIADOR2", "FIADOR2", "IMO_UUID", "IMO_REFERENCIA", "CTR_TIPO"},
           seg_imobiliaria());
    TCaseFieldOptions options;
    switch (seg_atual()) {
    case TGestaoSegmento::gsImobiliaria:
        seg_setcaption(c, QStringLiteral("PES_UUID1"), QStringLiteral("Cliente 1"));
        seg_setcaption(c, QStringLiteral("CLIENTE1"), QStringLiteral("Cliente 1"));
        seg_setcaption(c, QStringLiteral("PES_UUID2"), QStringLiteral("Cliente 2"));
        seg_setcaption(c, QStringLiteral("CLIENTE2"), QStringLiteral("Cliente 2"));
        options.Include(TCaseFieldOption::cfoShowInInput);
        seg_setoptions(c, QStringLiteral("PES_UUID2"), options);
        break;
    case TGestaoSegmento::gsCobrancas:
        seg_setcaption(c, QStringLiteral("PES_UUID1"), QStringLiteral("Devedor"));
        seg_setcaption(c, QStringLiteral("CLIENTE1"), QStringLiteral("Devedor"));
        seg_setcaption(c, QStringLiteral("PES_UUID2"), QStringLiteral("Credor"));
        seg_setcaption(c, QStringLiteral("CLIENTE2"), QStringLiteral("Credor"));
        options.Include(TCaseFieldOption::cfoRequired);
        options.Include(TCaseFieldOption::cfoShowInInput);
        seg_setoptions(c, QStringLiteral("PES_UUID2"), options);
        break;
    case TGestaoSegmento::gsMensalidades:
        seg_setcaption(c, QStringLiteral("PES_UUID1"), QStringLiteral("Cliente"));
        break;
    default:
        break;
    }
}

void ContratoCobranca(TCaseForm& c)
{
    c.Enabled = seg_contrato();
    seg_setfield(c, QStringLiteral("CTC_VALOREMPRESA"), seg_repasse());
    seg_setfield(c, QStringLiteral("CTC_DIMOB"), seg_imobiliaria());
}

void ContratoParcela(TCaseForm& c)
{
    c.Enabled = seg_contrato();
    Fields(c,
           {"CTP_REPASSE", "SREPASSE", "CTP_COBRANCASEMPRESA", "CTP_TAXA", "CTP_TOTALEMPRESA", "CTP_TAXAPERCENTUAL",
            "CTP_TAXAVALOR"},
           seg_repasse());
    seg_setaction(c, QStringLiteral("AREPASSAR"), seg_repasse());
    Reports(c, {"RECIBOREPASSE", "RECIBODIRETO"}, seg_repasse());
    Fields(c, {"CTP_ISENTAREINDIMENTO", "CTP_DIMOB", "CTP_DIMOBVALOR", "CTP_DIMOBVALORIMOB", "CTP_DIMOBVALORIMPOSTO"},
           seg_imobiliaria());
}

void DfeDist(TCaseForm& c)
{
    c.Enabled = seg_comerciofrota();
    Actions(c, {"ANOTAFISCAL", "AGERARNOTA"}, seg_dfe());
}

void FormaPaga(TCaseForm& c)
{
    c.Enabled = seg_formapaga();
    Fields(c, {"FOR_IMPRESSAO1", "FOR_IMPRESSAO2"}, seg_impressao());
    Fields(c, {"FOR_TIPOPAGANFE", "FOR_TIPOPAGASAT"}, seg_comercio());
}

void Frota(TCaseForm& c)
{
    c.Enabled = seg_transporte() || seg_mdfe();
    Fields(c,
           {"FRO_TIPOVEICULO", "FRO_ANO", "FRO_LOTACAO", "FRO_PERMITEAGENDA", "FRO_ACESSORIOS", "FRO_PROP_TAF",
            "FRO_PROP_NROREGESTADUAL"},
           seg_fretamento());
    seg_setfield(c, QStringLiteral("FRO_KMATUAL"), !seg_mdfe());
    Fields(c, {"FRO_TIPOMDFE", "FRO_TARA", "FRO_CAPKG", "FRO_CAPM3", "FRO_TPROD", "FRO_TPCAR"}, seg_mdfe());
    Fields(c, {"FRO_PROP_CPFCNPJ", "FRO_PROP_RNTRC", "FRO_PROP_XNOME", "FRO_PROP_IE", "FRO_PROP_UF", "FRO_PROP_TPPROP"},
           seg_fretamento() || seg_mdfe());
    Actions(c, {"ACUSTO", "ADESPESA", "APNEU", "ASAIDA", "ASERVICO", "AKM"}, seg_transporte());
}

void Funcionario(TCaseForm& c)
{
    c.Enabled = true;
    Fields(c,
           {"FUN_SALARIOEXTRA", "FUN_VALORHORA", "FUN_VALORHORAEXTRA", "FUN_PAGAMENTO", "FUN_CALCULOHORAS",
            "FUN_TOLERAFALTA", "FUN_TOLERAEXTRA", "FUN_BLOQUEIO", "FUN_BLOQUEIAFALTA", "FUN_BLOQUEIAEXTRA"},
           seg_ponto());
    seg_setsubdetail(c, QStringLiteral("HORARIO"), seg_ponto());
    Actions(c, {"ATURNO", "ATURNOIMPORTA"}, seg_ponto());
    seg_setfield(c, QStringLiteral("FUN_CRECI"), seg_imobiliaria());
    Fields(c, {"FUN_TIPO", "FUN_COMISSIONARLINHAS", "FUN_COMISSAOLINHA", "FUN_VALIDADECARTSAUDE"}, seg_fretamento());
    Fields(c, {"FUN_COMISSIONAR", "FUN_COMISSAO"}, seg_comissao());
    seg_setaction(c, QStringLiteral("ASALARIO"), seg_salario());
}

void FuncionarioCaixa(TCaseForm& c)
{
    c.Enabled = true;
    seg_setfield(c, QStringLiteral("FUC_FINANCEIRO"), seg_comissao());
}

void Liga(TCaseForm& c)
{
    c.Enabled = seg_pessoa();
    Fields(c, {"IMO_UUID", "IMO_DESCRICAO"}, seg_imobiliaria());
}

void Pessoa(TCaseForm& c)
{
    c.Enabled = seg_pessoa();
    Fields(c, {"PES_DOCIM", "PES_DOCSUFRAMA"}, seg_fiscal());
    Fields(c, {"PES_CONTRIBUINTE", "PES_CONSUMIDOR"}, seg_nfe() || seg_cte());
    Actions(c, {"AVISITA", "APREFERENCIA"}, seg_imobiliaria());
    Reports(c, {"RELRENDIMENTO", "RELRENDIMENTODET"}, seg_imobiliaria());
    seg_setfield(c, QStringLiteral("PES_SUBTIPO"), seg_cobranca());
    Reports(c, {"RELEXTRATOCONTRATO", "RELEXTRATOCATEGORIA"}, seg_contrato());
    seg_setaction(c, QStringLiteral("ASALDO"), seg_formapaga());
    Fields(c, {"PES_CARTAONUMERO", "PES_CARTAOVALIDADE", "PES_TABELA", "PES_PONTOS"}, seg_comercio());
    seg_setaction(c, QStringLiteral("APONTOS"), seg_comercio());
    Searches(c, {"SCREDOR", "SCONSUMIDOR", "SDEVEDOR"}, seg_comercio());
    Fields(c, {"PES_LIMITE", "PES_COMPRAS"}, seg_limite());
    seg_setaction(c, QStringLiteral("AEQUIPAMENTO"), seg_assistencia());
    seg_setdashboard(c, QStringLiteral("TOPCLIENTES"),
                     seg_comercio() || seg_assistencia() || seg_fretamento() || seg_contrato());
}

void Pdv(TCaseForm& c)
{
    c.Enabled = seg_caixa();
    Actions(c, {"AVENDAS", "AORCAMENTOS", "ACOMANDAS", "ACOMANDASCAN", "ACOMANDASITENSCAN"}, seg_comercio());
    seg_setreport(c, QStringLiteral("RELPRODUTOS"), seg_comercio());
    seg_setaction(c, QStringLiteral("ACONTRATOS"), seg_contrato());
    Actions(c, {"AFROTADESPESA", "AFROTASAIDA", "AFROTAPNEU"}, seg_transporte());
}

void Produto(TCaseForm& c)
{
    c.Enabled = seg_comerciofrota();
    Fields(c,
           {"PRO_FABRICANTE", "PRO_SETOR", "PRO_TIPO", "PRO_GARANTIA", "PRO_TOQUECATEG", "PRO_TOQUENOME",
            "PRO_VAL_MARKUPPERCENTUAL", "PRO_VAL_MARKUPVALOR", "PRO_VAL_VENDA1", "PRO_VAL_VENDA2", "PRO_VAL_VENDA3",
            "PRO_VAL_VENDA4", "PRO_VAL_VENDA5", "PRO_VAL_LUCRO1", "PRO_VAL_LUCRO2", "PRO_VAL_LUCRO3", "PRO_VAL_LUCRO4",
            "PRO_VAL_LUCRO5", "PRO_VAL_COMISSAOVALOR", "PRO_VAL_COMISSAOPERCENT", "PRO_VAL_CUSTOBRUTOPERCENT",
            "PRO_VAL_CUSTOLUCROPERCENT", "PRO_VAL_CUSTOCUSTOPERCENT", "PRO_REG_PONTOSVENDA", "PRO_REG_PONTOSTROCA",
            "PRO_REG_VENDAMINIMA", "PRO_REG_VENDAMAXIMA", "PRO_REG_VENDAUNIDADES", "PRO_REG_VENDAFRACIONA",
            "PRO_REG_OPCAO"},
           seg_comercio());
    Fields(c, {"PRO_VALIDADEDIAS", "PRO_REG_BALANCA"}, seg_balanca());
    Fields(c, {"PRO_RECEITA", "PRO_MODOPREPARO", "PRO_EST_PESOUNITARIO"}, seg_alimentacao());
    seg_setfield(c, QStringLiteral("PRO_REG_CALCULO"), seg_vidracaria());
    for (const QString& group : {QStringLiteral("FISCAL"), QStringLiteral("ICMS"), QStringLiteral("IPI / PIS / COFINS"),
                                 QStringLiteral("ISS"), QStringLiteral("COMBUSTÍVEL"), QStringLiteral("IBS/CBS")})
        seg_setgroup(c, group, seg_comercio());
    Actions(c, {"ACOMPOSICAO", "APRODUZIR", "APRODUZDIA"}, seg_producao());
    seg_setreport(c, QStringLiteral("RELRECEITA"), seg_producao());
    seg_setsearch(c, QStringLiteral("SFABRICADOS"), seg_producao());
    Actions(c,
            {"ALOTE", "AKIT", "APROMO", "APRECOS", "AVALIDANCM", "ACONSESTOQUE", "ACONSAPURA", "ACONSMESQTDE",
             "ACONSMESVALOR", "ACONSSEMVENDAS", "ACONSVENDASMES"},
            seg_comercio());
    seg_setreport(c, QStringLiteral("RELVALOR"), seg_comercio());
    Searches(c, {"SNCM", "SPRECOBAIXO"}, seg_comercio());
    seg_setsubdetail(c, QStringLiteral("GTIN"), seg_comercio());
    seg_setdashboard(c, QStringLiteral("TOPPRODUTOS"), seg_comercio());
    seg_setdashboard(c, QStringLiteral("TOPPRODUTOSCATEG"), seg_comercio());
    Actions(c, {"ARECEITA", "APRODUZPROG"}, seg_alimentacao());
    seg_setreport(c, QStringLiteral("RELRECEITA10"), seg_alimentacao());
    seg_setaction(c, QStringLiteral("AIBPT"), seg_ibpt());
    seg_setaction(c, QStringLiteral("ABALANCA"), seg_balanca());
}

void ProdutoCompraItem(TCaseForm& c)
{
    c.Enabled = seg_comerciofrota();
    Fields(c, {"PCI_FIS_ICMSVICMSSUBSTITUTO", "PCI_FIS_ICMSVBCSTRET", "PCI_FIS_ICMSVICMSSTRET"}, seg_comercio());
}

void Venda(TCaseForm& c)
{
    c.Enabled = seg_comercio();
    seg_setaction(c, QStringLiteral("AOPTYWAY"), seg_vidracaria());
    seg_setsubdetail(c, QStringLiteral("IMAGEM"), seg_vidracaria());
    seg_setreport(c, QStringLiteral("RELETIQUETA"), seg_vidracaria() || seg_alimentacao());
    Reports(c, {"RELORDEMPROD", "RELCOZINHA"}, seg_alimentacao());
}

void VendaEntrega(TCaseForm& c)
{
    c.Enabled = seg_comercio();
    seg_setfield(c, QStringLiteral("VEN_DATAPRODUZ"), seg_producao());
    Fields(c, {"VEI_ALTURA", "VEI_LARGURA", "VEI_PECAS"}, seg_vidracaria());
}

void VendaItem(TCaseForm& c)
{
    c.Enabled = seg_comercio();
    Fields(c, {"VEI_ALTURA", "VEI_LARGURA", "VEI_PECAS"}, seg_vidracaria());
}

using Rule = std::function<void(TCaseForm&)>;

const QHash<QString, Rule>& Map()
{
    static const QHash<QString, Rule> map = [] {
        QHash<QString, Rule> m;
        for (const TPresenca& p : kPresencas) {
            const Question question = p.Pergunta;
            for (const QString& id : QString::fromLatin1(p.Casos).split(u' ', Qt::SkipEmptyParts))
                m.insert(id, [question](TCaseForm& c) { c.Enabled = question(); });
        }
        m.insert(QStringLiteral("CAIXA"), Caixa);
        m.insert(QStringLiteral("CONTRATO"), Contrato);
        m.insert(QStringLiteral("CONTRATOCOBRANCA"), ContratoCobranca);
        m.insert(QStringLiteral("CONTRATOPARCELA"), ContratoParcela);
        m.insert(QStringLiteral("DFEDIST"), DfeDist);
        m.insert(QStringLiteral("FORMAPAGA"), FormaPaga);
        m.insert(QStringLiteral("FROTA"), Frota);
        m.insert(QStringLiteral("FUNCIONARIO"), Funcionario);
        m.insert(QStringLiteral("FUNCIONARIOCAIXA"), FuncionarioCaixa);
        m.insert(QStringLiteral("LIGA"), Liga);
        m.insert(QStringLiteral("PESSOA"), Pessoa);
        m.insert(QStringLiteral("PDV"), Pdv);
        m.insert(QStringLiteral("PRODUTO"), Produto);
        m.insert(QStringLiteral("PRODUTOCOMPRAITEM"), ProdutoCompraItem);
        m.insert(QStringLiteral("VENDA"), Venda);
        m.insert(QStringLiteral("VW_VENDA_ENTREGA"), VendaEntrega);
        m.insert(QStringLiteral("VENDAITEM"), VendaItem);
        return m;
    }();
    return map;
}

} // namespace

void SetSegmentoCaseServices(const TSegmentoCaseServices& services)
{
    TSegmentoCaseServices& s = Services();
    if (services.CloseScreens) s.CloseScreens = services.CloseScreens;
    if (services.SetDashboard) s.SetDashboard = services.SetDashboard;
}

void CaseCloseScreens(TCaseForm& aCase, bool inputOnly)
{
    Services().CloseScreens(aCase, inputOnly);
}

void seg_applycase(TCaseForm& aCase)
{
    platform::traced([&] {
        const auto rule = Map().constFind(aCase.ID);
        if (rule != Map().constEnd()) (*rule)(aCase);
    });
}

void seg_setfield(TCaseForm& aCase, const QString& name, bool active)
{
    TCaseField* field = FieldByID(aCase, name);
    if (!field) return;
    const bool before = field->Active;
    field->SetActive(active);
    if (field->Active != before) CloseAll(aCase);
}

void seg_setgroup(TCaseForm& aCase, const QString& group, bool active)
{
    const QString upper = group.toUpper();
    for (auto& field : aCase.Fields)
        if (field->GROUP.toUpper() == upper) seg_setfield(aCase, field->GetID(), active);
}

void seg_setcaption(TCaseForm& aCase, const QString& name, const QString& caption)
{
    if (TCaseField* field = FieldByID(aCase, name)) field->DISPLAYNAME = caption;
}

void seg_setoptions(TCaseForm& aCase, const QString& name, const TCaseFieldOptions& options)
{
    if (TCaseField* field = FieldByID(aCase, name)) field->SetOptions(options);
}

void seg_setaction(TCaseForm& aCase, const QString& name, bool visible)
{
    if (SetVisible(ItemByID(aCase.Actions, name), visible)) CloseInput(aCase);
}

void seg_setreport(TCaseForm& aCase, const QString& name, bool visible)
{
    SetVisible(ItemByID(aCase.Reports, name), visible);
}

void seg_setsearch(TCaseForm& aCase, const QString& name, bool visible)
{
    SetVisible(ItemByID(aCase.Searches, name), visible);
}

void seg_setsubdetail(TCaseForm& aCase, const QString& name, bool visible)
{
    if (SetVisible(ItemByID(aCase.Subdetails, name), visible)) CloseAll(aCase);
}

void seg_setdashboard(TCaseForm& aCase, const QString& name, bool visible)
{
    if (Services().SetDashboard(aCase, name, visible)) CloseInput(aCase);
}

} // namespace ordavo
