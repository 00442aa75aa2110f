#include "business/fiscal/integration/formValidaDFE.h"

#include "business/entities/fiscal/uniDataIbpt.h"
#include "business/fiscal/integration/uniIbptTexto.h"
#include "business/fiscal/records/nfe/uniDataNfe.h"
#include "business/fiscal/records/nfe/uniDataNfeDet.h"
#include "case/libCaseData.h"
#include "case/libCaseField.h"
#include "case/libCaseItems.h"
#include "core/libAjustes.h"
#include "core/libDB.h"
#include "doda/dfe/nfe/DODaNFe.h"
#include "doda/dfe/nfe/DODaNFeNotasFiscais.h"
#include "platform/base/Currency.h"
#include "platform/base/traced.h"
#include "platform/data/MemDataset.h"
#include "ui/libDBControls.h"
#include "ui/libDialogs.h"
#include "ui/libKeyboard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QVBoxLayout>

namespace ordavo {

using platform::traced;

TCondicao GetCondicaoLimpa()
{
    return {};
}

TCondicao GetCondicaoRequerido(int minimo, int maximo)
{
    return {true, minimo, maximo};
}

TCondicao GetCondicaoOpcional(int minimo, int maximo)
{
    return {false, minimo, maximo};
}

namespace {

const QString kValidaCampo = QStringLiteral("[#CAMPO#]");

// The rows of a sub-list, read from the first to the last; `corpo` runs on each current row.
void ValidaParaCada(TCaseForm& caso, const QString& sublista, const std::function<void(TCaseForm&)>& corpo)
{
    TCaseSubdetail* s = caso.FindSubModule(sublista);
    if (!s || !s->SubCase) return;
    s->OpenDataSet();
    TCaseForm& sub = *s->SubCase;
    if (!sub.DataObject() || !sub.DataObject()->Active()) return;
    platform::data::TDataSet* linhas = sub.DataObject()->ReadDataset();
    for (linhas->First(); !linhas->Eof(); linhas->Next()) corpo(sub);
}

TCaseForm* ValidaSubCaso(TCaseForm& caso, const QString& sublista)
{
    TCaseSubdetail* s = caso.FindSubModule(sublista);
    return s ? s->SubCase : nullptr;
}

// One business-rule row: the codes, the fields (with porCodigo, the code's position picks the
// field), the hint, and when it applies to a field (0 always, 1 only filled, 2 only empty).
struct TValidaRegra {
    QList<int> Codigos;
    QStringList Campos;
    QString Dica;
    int Quando = 0;
    bool PorCodigo = false;
};

const QString kCorrigir = QStringLiteral("Corrigir [#CAMPO#]");
const QString kPreencher = QStringLiteral("Preencher [#CAMPO#]");
const QString kApagar = QStringLiteral("Apagar [#CAMPO#]");

const QList<TValidaRegra>& ValidaRegrasNota()
{
    static const QList<TValidaRegra> regras{
        {{207}, {"NFE_EMIT_CNPJCPF"}, kCorrigir},
        {{208, 237}, {"NFE_DEST_CNPJCPF"}, kCorrigir},
        {{209}, {"NFE_EMIT_IE"}, kCorrigir},
        {{228, 704}, {"NFE_IDE_HEMI"}, kCorrigir},
        {{229}, {"NFE_EMIT_IE"}, kPreencher},
        {{254, 321, 864}, {"NFE_IDE_MOD"}, QStringLiteral("Adicione notas referenciadas")},
        {{255}, {"NFE_IDE_MOD"},
         QStringLiteral("A nota complementar só pode ter uma nota referenciada, remova as notas referenciadas que não "
                        "serão complementadas")},
        {{269}, {"NRE_IDE_NFREF_REFNF_CNPJ", "NRE_IDE_NFREF_REFNFP_CNPJCPF"}, kCorrigir, 1},
        {{271}, {"NFE_IDE_CMUNFG"}, kCorrigir},
        {{272, 273}, {"NFE_EMIT_ENDEREMIT_CMUN"}, kCorrigir},
        {{276, 277, 513}, {"NFE_RETIRADA_CMUN"}, kCorrigir},
        {{278, 279, 515}, {"NFE_ENTREGA_CMUN"}, kCorrigir},
        {{323, 325}, {"NFE_AUTXML_CNPJCPF"}, kCorrigir},
        {{370, 711, 782, 783}, {"NFE_IDE_TPEMIS"}, kCorrigir},
        {{506}, {"NFE_IDE_DSAIENT"}, kCorrigir},
        {{509}, {"NFE_DEST_ENDERDEST_CMUN"}, kCorrigir},
        {{531, 532, 533, 534, 535, 536, 537, 538},
         {"NFE_TOTAL_ICMSTOT_VBC", "NFE_TOTAL_ICMSTOT_VICMS", "NFE_TOTAL_ICMSTOT_VBCST", "NFE_TOTAL_ICMSTOT_VST",
          "NFE_TOTAL_ICMSTOT_VFRETE", "NFE_TOTAL_ICMSTOT_VSEG", "NFE_TOTAL_ICMSTOT_VDESC", "NFE_TOTAL_ICMSTOT_VIPI"},
         kCorrigir, 0, true},
        {{542, 543}, {"NFE_TRANSP_TRANSPORTA_CNPJCPF"}, kCorrigir},
        {{544}, {"NFE_TRANSP_TRANSPORTA_IE"}, kCorrigir},
        {{556}, {"NFE_IDE_DCONT", "NFE_IDE_HCONT", "NFE_IDE_XJUST"}, kApagar, 1},
        {{557}, {"NFE_IDE_XJUST"}, kPreencher},
        {{558, 569}, {"NFE_IDE_DCONT"}, kCorrigir},
        {{559}, {"NFE_TRANSP_TRANSPORTA_UF"}, kCorrigir},
        {{564}, {"NFE_TOTAL_ICMSTOT_VPROD"}, kCorrigir},
        {{601, 602, 603, 604},
         {"NFE_TOTAL_ICMSTOT_VII", "NFE_TOTAL_ICMSTOT_VPIS", "NFE_TOTAL_ICMSTOT_VCOFINS", "NFE_TOTAL_ICMSTOT_VOUTRO"},
         kCorrigir, 0, true},
        {{608, 609}, {"NFE_TOTAL_ISSQNTOT_VPIS", "NFE_TOTAL_ISSQNTOT_VCOFINS"}, kCorrigir, 0, true},
        {{610}, {"NFE_TOTAL_ICMSTOT_VNF"}, kCorrigir},
        {{678}, {"NRE_IDE_NFREF_REFNF_CUF", "NRE_IDE_NFREF_REFNFP_CUF"}, kCorrigir, 1},
        {{685}, {"NFE_TOTAL_ICMSTOT_VTOTTRIB"}, kCorrigir},
        {{703}, {"NFE_IDE_DEMI"}, kCorrigir},
        {{705}, {"NFE_IDE_DSAIENT", "NFE_IDE_HSAIENT"}, kApagar, 1},
        {{706}, {"NFE_IDE_TPNF"}, kCorrigir},
        {{707, 772}, {"NFE_IDE_IDDEST"}, kCorrigir},
        {{708}, {"NFE_IDE_MOD"}, QStringLiteral("Remova as notas referenciadas")},
        {{709, 710}, {"NFE_IDE_TPIMP"}, kCorrigir},
        {{712}, {"NFE_IDE_TPEMIS"}, kCorrigir}, // and the São Paulo observation
        {{715}, {"NFE_IDE_FINNFE"}, kCorrigir},
        {{716, 723}, {"NFE_IDE_INDFINAL"}, kCorrigir},
        {{717, 785, 794}, {"NFE_IDE_INDPRES"}, kCorrigir},
        {{718}, {"NFE_EMIT_IEST"}, kApagar},
        {{721}, {"NFE_DEST_CNPJCPF"}, kPreencher},
        {{724}, {"NFE_DEST_XNOME"}, kPreencher},
        {{726, 787}, {"NFE_DEST_ENDERDEST_XLGR"}, kPreencher},
        {{727, 771, 773}, {"NFE_DEST_ENDERDEST_UF"}, kCorrigir},
        {{729}, {"NFE_DEST_IE"}, kApagar},
        {{730}, {"NFE_DEST_ISUF"}, kApagar},
        {{753}, {"NFE_TRANSP_MODFRETE"}, kCorrigir},
        {{754},
         {"NFE_TRANSP_TRANSPORTA_CNPJCPF", "NFE_TRANSP_TRANSPORTA_XNOME", "NFE_TRANSP_TRANSPORTA_IE",
          "NFE_TRANSP_TRANSPORTA_XENDER", "NFE_TRANSP_TRANSPORTA_XMUN", "NFE_TRANSP_TRANSPORTA_UF"},
         kApagar, 1},
        {{755},
         {"NFE_TRANSP_RETTRANSP_VSERV", "NFE_TRANSP_RETTRANSP_VBCRET", "NFE_TRANSP_RETTRANSP_PICMSRET",
          "NFE_TRANSP_RETTRANSP_VICMSRET", "NFE_TRANSP_RETTRANSP_CFOP", "NFE_TRANSP_RETTRANSP_CMUNFG"},
         kApagar, 1},
        {{756, 868}, {"NFE_TRANSP_VEICTRANSP_PLACA", "NFE_TRANSP_VEICTRANSP_UF", "NFE_TRANSP_VEICTRANSP_RNTC"}, kApagar, 1},
        {{757}, {"NFE_IDE_MOD"}, QStringLiteral("Remova os reboques")},
        {{758}, {"NFE_TRANSP_VAGAO"}, kApagar},
        {{760}, {"NFE_COBR_FAT_NFAT", "NFE_COBR_FAT_VORIG", "NFE_COBR_FAT_VDESC", "NFE_COBR_FAT_VLIQ"}, kApagar, 1},
        {{760}, {"NFE_IDE_MOD"}, QStringLiteral("Remover duplicatas da nota")},
        {{762}, {"NFE_COMPRA_XNEMP", "NFE_COMPRA_XPED", "NFE_COMPRA_XCONT"}, kApagar, 1},
        {{763}, {"NFE_CANA_SAFRA", "NFE_CANA_REF", "NFE_CANA_FORDIA", "NFE_CANA_DEDUC"}, kApagar, 1},
        {{767, 865}, {"NFE_IDE_MOD"},
         QStringLiteral("Corrija as formas de pagamento para que a soma delas seja igual ao total da nota")},
        {{768}, {"NFE_IDE_MOD"}, QStringLiteral("Remova as formas de pagamento da nota")},
        {{769}, {"NFE_IDE_MOD"}, QStringLiteral("Adicione formas de pagamento na nota")},
        {{786}, {"NFE_TRANSP_TRANSPORTA_CNPJCPF", "NFE_TRANSP_TRANSPORTA_XNOME"}, kPreencher, 2},
        {{789, 790}, {"NFE_DEST_INDIEDEST"}, kCorrigir},
        {{795}, {"NFE_TOTAL_ICMSTOT_VICMSDESON"}, kCorrigir},
        {{798}, {"NFE_TRANSP_BALSA"}, kApagar},
        {{857}, {"NFE_IDE_MOD"}, QStringLiteral("Altere as parcelas da NF-e e informe um número em cada uma")},
        {{859, 861, 862, 863},
         {"NFE_TOTAL_ICMSTOT_VFCPSTRET", "NFE_TOTAL_ICMSTOT_VFCP", "NFE_TOTAL_ICMSTOT_VFCPST",
          "NFE_TOTAL_ICMSTOT_VIPIDEVOL"},
         kCorrigir, 0, true},
        {{866}, {"NFE_PAG_VTROCO"},
         QStringLiteral("Corrija as formas de pagamento para que a soma delas seja igual ao total da nota ou informe a "
                        "diferença no troco")},
        {{867}, {"NFE_IDE_MOD"},
         QStringLiteral("Altere as parcelas da NF-e e verifique os vencimentos, eles não podem ser inferiores a data de "
                        "emissão da nota")},
        {{869}, {"NFE_PAG_VTROCO"},
         QStringLiteral("A soma das formas de pagamento com o valor do troco está divergindo do total da nota, corrija o "
                        "troco ou as formas de pagamento")},
        {{871}, {"NFE_IDE_MOD"},
         QStringLiteral("Nas notas de devolução não pode haver pagamento, altere a forma de pagamento e selecione a opção "
                        "SEM PAGAMENTO")},
        {{872, 896}, {"NFE_COBR_FAT_VLIQ"}, kCorrigir},
        {{894}, {"NFE_IDE_MOD"},
         QStringLiteral("Altere as parcelas da NF-e e verifique os vencimentos, eles devem aumentar em cada nova parcela")},
        {{895}, {"NFE_COBR_FAT_VDESC"}, kCorrigir},
        {{899}, {"NFE_IDE_MOD"},
         QStringLiteral("Corrija as formas de pagamento, a uma forma indicando a opção SEM PAGAMENTO, selecione a forma "
                        "correta nela")},
    };
    return regras;
}

const QList<TValidaRegra>& ValidaRegrasItem()
{
    static const QList<TValidaRegra> regras{
        {{287}, {"NFE_IDE_CMUNFG"}, kCorrigir},
        {{461}, {"NDE_PROD_COMB_PGLP", "NDE_PROD_COMB_PGNN", "NDE_PROD_COMB_PGNI"}, kApagar, 1},
        {{489, 879}, {"NDE_DET_PROD_CNPJFAB"}, kCorrigir},
        {{528}, {"NDE_ICMS_VICMS"}, kCorrigir},
        {{530}, {"NFE_EMIT_IM"}, kCorrigir},
        {{611, 882, 886, 889}, {"NDE_DET_PROD_CEAN"}, kCorrigir},
        {{612, 884, 885}, {"NDE_DET_PROD_CEANTRIB"}, kCorrigir},
        {{625}, {"NDE_ICMS_MOTDESICMS"}, QStringLiteral("Corrigir [#CAMPO#] do item, ou suframa da nota")},
        {{625}, {"NFE_DEST_ISUF"}, QStringLiteral("Corrigir [#CAMPO#] do item, ou motivo da desoneração do item")},
        {{725}, {"NDE_DET_PROD_CFOP"}, kCorrigir}, // unless an item has CFOP 5949
        {{736}, {"NDE_PROD_VEICPROD_CHASSI"}, kApagar},
        {{737}, {"NDE_PROD_MED_CPRODANVISA"}, kApagar},
        {{738}, {"NDE_DET_PROD_CPROD"}, QStringLiteral("Remover dados dos armamentos vinculados da aba correspondente")},
        {{740, 741, 766}, {"NDE_ICMS_CST"}, kCorrigir},
        {{742}, {"NDE_IPI_CENQ", "NDE_IPI_VBC", "NDE_IPI_PIPI", "NDE_IPI_QUNID", "NDE_IPI_VUNID", "NDE_IPI_VIPI"}, kApagar, 1},
        {{743}, {"NDE_II_VBC", "NDE_II_VDESPADU", "NDE_II_VII", "NDE_II_VIOF"}, kApagar, 1},
        {{746},
         {"NDE_COFINSST_VBC", "NDE_COFINSST_PCOFINS", "NDE_COFINSST_QBCPROD", "NDE_COFINSST_VALIQPROD",
          "NDE_COFINSST_VCOFINS"},
         kApagar, 1},
        {{749}, {"NDE_PISST_VBC", "NDE_PISST_PPIS", "NDE_PISST_QBCPROD", "NDE_PISST_VALIQPROD", "NDE_PISST_VPIS"}, kApagar, 1},
        {{748}, {"NDE_DET_PROD_NRECOPI"}, kApagar},
        {{774}, {"NDE_DET_PROD_INDTOT"}, kCorrigir},
        {{777}, {"NDE_DET_PROD_NCM"}, kCorrigir},
        {{854}, {"NDE_DET_PROD_UTRIB"}, QStringLiteral("Corrigir [#CAMPO#], informar KG")},
        {{855}, {"NDE_PROD_COMB_PGLP"}, QStringLiteral("Corrigir [#CAMPO#], informar 100, ou a soma dos 3 percentuais deve ser 100")},
        {{856}, {"NDE_PROD_COMB_VPART"}, kPreencher},
        {{870}, {"NDE_DET_PROD_CPROD"},
         QStringLiteral("Corrigir a data de validade ou de fabricação no rastreio do produto, a validade tem que der maior "
                        "ou igual a fabricação")},
        {{873}, {"NDE_DET_PROD_CPROD"},
         QStringLiteral("Como foram preenchidas informações referente a medicamento, é obrigatório informar informações "
                        "de rastreabilidade do produto")},
        {{877}, {"NDE_DET_PROD_CPROD"},
         QStringLiteral("Corrigir a data de fabricação no rastreio do produto, está maior que a data de emissão da nota")},
    };
    return regras;
}

} // namespace

TfrValidaDFE::TfrValidaDFE() = default;
TfrValidaDFE::~TfrValidaDFE() = default;

void TfrValidaDFE::FormCreate()
{
    using platform::data::TFieldType;
    Lista = std::make_unique<platform::data::TMemDataset>();
    Lista->FieldDefs().Add(QStringLiteral("DAT_KEYVALUE"), TFieldType::ftString, 200);
    Lista->FieldDefs().Add(QStringLiteral("DAT_MODULEID"), TFieldType::ftString, 200);
    Lista->FieldDefs().Add(QStringLiteral("DAT_FIELD"), TFieldType::ftString, 200);
    Lista->FieldDefs().Add(QStringLiteral("DAT_DETALHES"), TFieldType::ftString, 10000);
    Lista->CreateTable();
    Lista->Open();

    FormStart(QStringLiteral("Validação do Documento Fiscal"), 900, true, true, true);
    Form->setObjectName(QStringLiteral("frValidaDFE"));
    auto* lay = new QVBoxLayout(ClientPanel);
    lay->setContentsMargins(6, 6, 6, 6);
    auto* grade = new TDBGrid(ClientPanel);
    grade->setObjectName(QStringLiteral("grLista"));
    grade->SetDataSet(Lista.get());
    grade->SetColumns({TOvGridColumnDef{QStringLiteral("DAT_DETALHES"), QStringLiteral("PROBLEMA"), Qt::AlignLeft}});
    grade->SetColumnWidth(0, 900 - 12 - 20);
    grade->setWordWrap(true);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->setMinimumHeight(350);
    grLista = grade;
    lay->addWidget(grade, 1);
    auto* conta = new QLabel(ClientPanel);
    conta->setObjectName(QStringLiteral("lbConta"));
    lbConta = conta;
    lay->addWidget(conta);

    auto* barra = new QWidget(Form);
    barra->setObjectName(QStringLiteral("pnBotoes"));
    auto* botoes = new QHBoxLayout(barra);
    botoes->setContentsMargins(3, 3, 3, 3);
    Form->layout()->addWidget(barra);
    ButtonBar = barra;
    btCorrigir = FormAddButton(barra, QStringLiteral("btCorrigir"), QStringLiteral("CORRIGIR F2"), 12, 0, mrNone, false);
    botoes->addWidget(btCorrigir);
    botoes->addStretch(1);
    btCancela = FormAddButton(barra, QStringLiteral("btCancela"), QStringLiteral("CANCELA ESC"), 28, vkEscape, mrCancel, false);
    botoes->addWidget(btCancela);
    btProsseguir =
        FormAddButton(barra, QStringLiteral("btProsseguir"), QStringLiteral("PROSSEGUIR F3"), 27, vkF2 + 1 /* F3 */, mrOk, false);
    botoes->addWidget(btProsseguir);
    // correcting keeps the screen open: the button acts by itself, and F2 with it
    QObject::disconnect(btCorrigir, &QPushButton::clicked, nullptr, nullptr);
    QObject::connect(btCorrigir, &QPushButton::clicked, Form, [this] { btCorrigirClick(); });
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), Form);
    QObject::connect(f2, &QShortcut::activated, Form, [this] {
        if (btCorrigir && btCorrigir->isEnabled()) btCorrigirClick();
    });
    OnValidate = [this](TOvForm&) {
        Valid = Problemas() == 0 ||
                DialogQuestionWarn(QStringLiteral("Existem erros identificados pelo sistema. É possível prosseguir "
                                                  "ignorando estes erros, porém é bastante provável que o documento seja "
                                                  "rejeitado durante o envio. Deseja prosseguir mesmo assim?"));
    };
}

int TfrValidaDFE::Problemas() const
{
    return Lista ? Lista->RecordCount() : 0;
}

bool TfrValidaDFE::Validar(const QString& tipo, doda::TDODaDFe* componente)
{
    Tipo = tipo.toLower();
    Componente = componente;
    bool valido = true;
    if (Tipo == QLatin1String("nfe")) valido = ValidarNFe(componente);
    else if (Tipo == QLatin1String("nfecarta")) valido = ValidarNFeCarta();
    else if (Tipo == QLatin1String("nfeinsucesso")) valido = ValidarNFeInsucesso();
    else if (Tipo == QLatin1String("nfeinutiliza")) valido = ValidarNFeInutiliza();
    else if (Tipo == QLatin1String("ctecarta")) valido = ValidarCTeCarta();
    else if (Tipo == QLatin1String("cteinutiliza")) valido = ValidarCTeInutiliza();
    if (Lista) Lista->First(); // the first problem is the one selected
    if (lbConta) lbConta->setText(QString::number(Problemas()) + QStringLiteral(" problema(s) encontrado(s)"));
    if (btCorrigir) btCorrigir->setEnabled(Problemas() > 0);
    return valido;
}

void TfrValidaDFE::AddErro(TCaseForm& caso, const QString& campo, const QString& mensagem)
{
    const bool aberto = caso.DataObject() && caso.DataObject()->Active();
    QString descricao;
    if (!campo.isEmpty())
        if (TCaseField* f = caso.FieldByName(campo))
            descricao = QStringLiteral("campo \"") + f->DISPLAYNAME + QStringLiteral("\" da aba \"") + f->GROUP +
                        QStringLiteral("\" em \"") + caso.FORMNAME + u'"';
    Lista->Append();
    Lista->FieldByName(QStringLiteral("DAT_KEYVALUE")).SetValue(aberto ? caso.GetKeyValue() : QString());
    Lista->FieldByName(QStringLiteral("DAT_MODULEID")).SetValue(caso.ID);
    Lista->FieldByName(QStringLiteral("DAT_FIELD")).SetValue(campo);
    Lista->FieldByName(QStringLiteral("DAT_DETALHES"))
        .SetValue(QString(mensagem).replace(kValidaCampo, descricao, Qt::CaseInsensitive));
    Lista->Post();
}

void TfrValidaDFE::ValidarFormField(TCaseForm& caso, const QString& campo, const TCondicao& condicao)
{
    if (condicao.IgnorarCampo()) return;
    TCaseField* f = caso.FieldByName(campo);
    if (!f) {
        DialogError(QStringLiteral("Falha em \"TfrValidaDFE.ValidarFormField\", não foi possível encontrar o campo ") + campo +
                    QStringLiteral("!"));
        return;
    }
    const bool vazio = f->IsEmpty();
    QString texto = vazio ? QString() : caso.GetValueStr(campo);
    if (f->FIELDTYPE == TCaseFieldType::cftNumeric) texto.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    const qsizetype tamanho = texto.toUcs4().size();
    if (condicao.Requerido && vazio) {
        AddErro(caso, campo, QStringLiteral("É necessário preencher o [#CAMPO#]!"));
        return;
    }
    if (vazio) return;
    if (condicao.Minimo > 0 && tamanho < condicao.Minimo)
        AddErro(caso, campo,
                QStringLiteral("O [#CAMPO#] deve conter no mínimo ") + QString::number(condicao.Minimo) +
                    QStringLiteral(" dígitos/caracteres!"));
    if (condicao.Maximo > 0 && tamanho > condicao.Maximo)
        AddErro(caso, campo,
                QStringLiteral("O [#CAMPO#] deve conter no máximo ") + QString::number(condicao.Maximo) +
                    QStringLiteral(" dígitos/caracteres!"));
}

bool TfrValidaDFE::ValidarNFe(doda::TDODaDFe* componente)
{
    TCaseForm& nota = *Caso;
    for (const auto& s : nota.Subdetails)
        if (s->SubCase && s->SubCase->DataObject()) s->SubCase->DataObject()->Close();
    auto campos = [&](TCaseForm& c, std::initializer_list<const char*> nomes, TCondicao cond) {
        for (const char* n : nomes) ValidarFormField(c, QString::fromLatin1(n), cond);
    };
    auto R = [](int a = 0, int b = -1) { return GetCondicaoRequerido(a, b < 0 ? a : b); };
    auto O = [](int a, int b = -1) { return GetCondicaoOpcional(a, b < 0 ? a : b); };
    auto valor = [&](TCaseForm& c, const char* n) { return c.GetValueStr(QString::fromLatin1(n)); };

    // identification and contingency
    campos(nota,
           {"NFE_IDE_CUF", "NFE_IDE_CNF", "NFE_IDE_MOD", "NFE_IDE_SERIE", "NFE_IDE_NNF", "NFE_IDE_DEMI", "NFE_IDE_TPNF",
            "NFE_IDE_IDDEST", "NFE_IDE_CMUNFG", "NFE_IDE_TPIMP", "NFE_IDE_TPEMIS", "NFE_IDE_TPAMB", "NFE_IDE_FINNFE",
            "NFE_IDE_INDFINAL", "NFE_IDE_INDPRES", "NFE_IDE_PROCEMI"},
           R());
    campos(nota, {"NFE_IDE_NATOP"}, R(1, 60));
    campos(nota, {"NFE_IDE_VERPROC"}, R(1, 20));
    if (valor(nota, "NFE_IDE_TPEMIS") != QLatin1String("teNormal")) {
        campos(nota, {"NFE_IDE_DCONT", "NFE_IDE_HCONT"}, R());
        campos(nota, {"NFE_IDE_XJUST"}, R(15, 256));
    }
    // referenced documents
    ValidaParaCada(nota, QStringLiteral("REF"), [&](TCaseForm& ref) {
        campos(ref, {"NRE_IDE_NFREF_REFNFE", "NRE_IDE_NFREF_REFNFESIG"}, O(44));
        campos(ref, {"NRE_IDE_NFREF_REFNF_CUF"}, O(2));
        campos(ref, {"NRE_IDE_NFREF_REFNF_AAMM"}, O(4));
        campos(ref, {"NRE_IDE_NFREF_REFNF_MOD"}, O(2));
        campos(ref, {"NRE_IDE_NFREF_REFNF_SERIE"}, O(1, 3));
        campos(ref, {"NRE_IDE_NFREF_REFNF_NNF"}, O(1, 9));
        campos(ref, {"NRE_IDE_NFREF_REFNFP_CUF"}, O(2));
        campos(ref, {"NRE_IDE_NFREF_REFNFP_AAMM"}, O(4));
        campos(ref, {"NRE_IDE_NFREF_REFNFP_MOD"}, O(2));
        campos(ref, {"NRE_IDE_NFREF_REFNFP_SERIE"}, O(1, 3));
        campos(ref, {"NRE_IDE_NFREF_REFNFP_NNF"}, O(1, 9));
        campos(ref, {"NRE_IDE_NFREF_REFCTE"}, O(44));
        campos(ref, {"NRE_IDE_NFREF_REFECF_NECF"}, O(3));
        campos(ref, {"NRE_IDE_NFREF_REFECF_NCOO"}, O(6));
    });
    // issuer
    campos(nota, {"NFE_EMIT_CNPJCPF", "NFE_EMIT_ENDEREMIT_CMUN", "NFE_EMIT_ENDEREMIT_CEP"}, R());
    campos(nota, {"NFE_EMIT_XNOME", "NFE_EMIT_ENDEREMIT_XLGR", "NFE_EMIT_ENDEREMIT_XBAIRRO", "NFE_EMIT_ENDEREMIT_XMUN"},
           R(2, 60));
    campos(nota, {"NFE_EMIT_ENDEREMIT_NRO"}, R(1, 60));
    campos(nota, {"NFE_EMIT_ENDEREMIT_UF"}, R(2));
    campos(nota, {"NFE_EMIT_IE"}, R(2, 14));
    campos(nota, {"NFE_EMIT_XFANT", "NFE_EMIT_ENDEREMIT_XCPL", "NFE_EMIT_ENDEREMIT_XPAIS"}, O(1, 60));
    campos(nota, {"NFE_EMIT_ENDEREMIT_FONE"}, O(6, 14));
    campos(nota, {"NFE_EMIT_IEST"}, O(2, 14));
    campos(nota, {"NFE_EMIT_CNAE"}, O(7));
    // issue by a tax office
    if (!nota.GroupIsEmpty(QStringLiteral("Avulsa"))) {
        campos(nota, {"NFE_AVULSA_CNPJ"}, R());
        campos(nota, {"NFE_AVULSA_XORGAO", "NFE_AVULSA_MATR", "NFE_AVULSA_XAGENTE", "NFE_AVULSA_REPEMI"}, R(1, 60));
        campos(nota, {"NFE_AVULSA_UF"}, R(2));
        campos(nota, {"NFE_AVULSA_NDAR"}, O(1, 60));
    }
    // recipient
    const bool modelo55 = nota.GetValueInteger(QStringLiteral("NFE_IDE_MOD")) == 55;
    if (modelo55) {
        if (valor(nota, "NFE_DEST_ENDERDEST_UF").toUpper() == QLatin1String("EX"))
            campos(nota, {"NFE_DEST_IDESTRANGEIRO"}, R());
        else
            campos(nota, {"NFE_DEST_CNPJCPF"}, R());
        campos(nota, {"NFE_DEST_XNOME"}, R(2, 60));
    }
    if (modelo55 || !nota.FieldByName(QStringLiteral("NFE_DEST_ENDERDEST_XLGR"))->IsEmpty()) {
        campos(nota, {"NFE_DEST_ENDERDEST_XLGR", "NFE_DEST_ENDERDEST_XBAIRRO", "NFE_DEST_ENDERDEST_XMUN"}, R(2, 60));
        campos(nota, {"NFE_DEST_ENDERDEST_NRO"}, R(1, 60));
        campos(nota, {"NFE_DEST_ENDERDEST_CMUN"}, R());
        campos(nota, {"NFE_DEST_ENDERDEST_UF"}, R(2));
        campos(nota, {"NFE_DEST_ENDERDEST_XCPL"}, O(1, 60));
        campos(nota, {"NFE_DEST_ENDERDEST_XPAIS"}, O(2, 60));
    }
    if (modelo55) {
        campos(nota, {"NFE_DEST_INDIEDEST"}, R());
        campos(nota, {"NFE_DEST_IE"}, O(2, 14));
    }
    // pick-up and delivery places
    for (const char* grupo : {"Retirada", "Entrega"}) {
        if (nota.GroupIsEmpty(QString::fromLatin1(grupo))) continue;
        const QString p = QString::fromLatin1(grupo[0] == 'R' ? "NFE_RETIRADA_" : "NFE_ENTREGA_");
        for (const char* t : {"CNPJCPF", "XBAIRRO", "CMUN"}) ValidarFormField(nota, p + QString::fromLatin1(t), R());
        for (const char* t : {"XLGR", "XMUN"}) ValidarFormField(nota, p + QString::fromLatin1(t), R(2, 60));
        ValidarFormField(nota, p + QStringLiteral("NRO"), R(1, 60));
        ValidarFormField(nota, p + QStringLiteral("UF"), R(2));
        ValidarFormField(nota, p + QStringLiteral("XNOME"), O(2, 60));
        ValidarFormField(nota, p + QStringLiteral("XCPL"), O(1, 60));
        ValidarFormField(nota, p + QStringLiteral("IE"), O(2, 14));
    }
    // items
    bool cfop5949 = false;
    const bool regimeNormal = valor(nota, "NFE_EMIT_CRT") == QLatin1String("crtRegimeNormal");
    const bool calculaTrib = Ajustes().GetConfigValueBool(QStringLiteral("cfgNFECalculaTribAprox"));
    ValidaParaCada(nota, QStringLiteral("DET"), [&](TCaseForm& item) {
        campos(item, {"NDE_DET_PROD_CPROD"}, R(1, 60));
        campos(item, {"NDE_DET_PROD_CEAN"}, R());
        campos(item, {"NDE_DET_PROD_XPROD"}, R(1, 120));
        campos(item, {"NDE_DET_PROD_NCM"}, R(2, 8));
        const QString ncm = valor(item, "NDE_DET_PROD_NCM");
        if (ncm.size() == 8 && ncm != QLatin1String("00000000") && calculaTrib) {
            TIbptTexto ibpt(CaseIbpt());
            ibpt.IbptStart();
            auto* det = dynamic_cast<TCaseNfeDet*>(&item);
            const platform::Currency v = ibpt.IbptAdd(
                valor(item, "NDE_NCMIMPOSTONOTA"), valor(item, "NDE_NCMIMPOSTONOTATEXTIPI"),
                valor(nota, "NFE_EMIT_ENDEREMIT_UF"),
                item.FieldByName(QStringLiteral("NDE_DET_PROD_VPROD"))->GetField()->AsCurrency(),
                det ? det->GetOrigemMercadoriaInt() : 0);
            if (v == platform::Currency())
                AddErro(item, QStringLiteral("NDE_DET_PROD_NCM"),
                        QStringLiteral("O NCM informado parece ser inválido!\r\nCorrija o [#CAMPO#]"));
        }
        campos(item, {"NDE_DET_PROD_CEST"}, O(7));
        campos(item, {"NDE_DET_PROD_CBENEF"}, O(8, 10));
        campos(item, {"NDE_DET_PROD_EXTIPI"}, O(2, 3));
        campos(item, {"NDE_DET_PROD_CFOP"}, R(4));
        if (valor(item, "NDE_DET_PROD_CFOP") == QLatin1String("5949")) cfop5949 = true;
        campos(item, {"NDE_DET_PROD_UCOM"}, R(1, 6));
        campos(item, {"NDE_DET_PROD_QCOM", "NDE_DET_PROD_VUNCOM", "NDE_DET_PROD_VPROD", "NDE_DET_PROD_CEANTRIB"}, R());
        campos(item, {"NDE_DET_PROD_UTRIB"}, R(1, 6));
        campos(item, {"NDE_DET_PROD_QTRIB", "NDE_DET_PROD_VUNTRIB", "NDE_DET_PROD_INDTOT"}, R());
        ValidaParaCada(item, QStringLiteral("IMPORTA"), [&](TCaseForm& di) {
            campos(di, {"NDD_DET_DI_NDI"}, R(1, 12));
            campos(di, {"NDD_DET_DI_DDI"}, R());
            campos(di, {"NDD_DET_DI_XLOCDESEMB"}, R(1, 60));
            campos(di, {"NDD_DET_DI_UFDESEMB"}, R(2));
            campos(di, {"NDD_DET_DI_DDESEMB", "NDD_DET_DI_TPVIATRANSP"}, R());
            campos(di, {"NDD_DET_DI_UFTERCEIRO"}, O(2));
            campos(di, {"NDD_DET_DI_CEXPORTADOR"}, O(1, 60));
            ValidaParaCada(di, QStringLiteral("ADICAO"), [&](TCaseForm& adi) {
                campos(adi, {"NDA_DET_DI_ADI_NADICAO", "NDA_DET_DI_ADI_NSEQADIC"}, R());
                campos(adi, {"NDA_DET_DI_ADI_CFABRICANTE"}, R(1, 60));
            });
        });
        ValidaParaCada(item, QStringLiteral("EXPORTA"), [&](TCaseForm& ex) {
            campos(ex, {"NDX_DETEXPORT_NRE"}, R(12));
            campos(ex, {"NDX_DETEXPORT_CHNFE"}, R(44));
            campos(ex, {"NDX_DETEXPORT_QEXPORT"}, R());
        });
        campos(item, {"NDE_DET_PROD_XPED"}, O(1, 15));
        campos(item, {"NDE_DET_PROD_NFCI"}, O(36));
        ValidaParaCada(item, QStringLiteral("RASTRO"), [&](TCaseForm& r) {
            campos(r, {"NDE_DET_PROD_RASTRO_NLOTE"}, R(1, 20));
            campos(r, {"NDE_DET_PROD_RASTRO_QLOTE", "NDE_DET_PROD_RASTRO_DFAB", "NDE_DET_PROD_RASTRO_DVAL"}, R());
        });
        campos(item, {"NDE_PROD_VEICPROD_CHASSI"}, O(17));
        campos(item, {"NDE_PROD_VEICPROD_XCOR"}, O(1, 40));
        campos(item, {"NDE_PROD_VEICPROD_NMOTOR"}, O(1, 21));
        campos(item, {"NDE_PROD_MED_CPRODANVISA"}, O(6, 13));
        campos(item, {"NDE_PROD_MED_XMOTIVOISENCAO"}, O(1, 255));
        ValidaParaCada(item, QStringLiteral("ARMA"), [&](TCaseForm& a) {
            campos(a, {"NDA_PROD_ARMA_TPARMA"}, R());
            campos(a, {"NDA_PROD_ARMA_NSERIE", "NDA_PROD_ARMA_NCANO"}, R(1, 15));
            campos(a, {"NDA_PROD_ARMA_DESCR"}, R(1, 256));
        });
        ValidaParaCada(item, QStringLiteral("ORIGCOMB"), [&](TCaseForm& o) {
            campos(o, {"NDO_COMB_ORIGCOMB_INDIMPORT", "NDO_COMB_ORIGCOMB_CUFORIG", "NDO_COMB_ORIGCOMB_PORIG"}, R());
        });
        campos(item, {"NDE_PROD_COMB_CPRODANP"}, O(9));
        campos(item, {"NDE_PROD_COMB_DESCANP"}, O(2, 95));
        campos(item, {"NDE_PROD_COMB_CODIF"}, O(1, 21));
        campos(item, {"NDE_PROD_COMB_UFCONS"}, O(2));
        campos(item, {"NDE_DET_PROD_NRECOPI"}, O(20));
        campos(item, {"NDE_ICMS_ORIG"}, R());
        campos(item, {regimeNormal ? "NDE_ICMS_CST" : "NDE_ICMS_CSOSN"}, R());
        campos(item, {"NDE_ISSQN_CSERVICO"}, O(1, 20));
        campos(item, {"NDE_ISSQN_NPROCESSO"}, O(1, 30));
        campos(item, {"NDE_DET_PROD_INFADPROD"}, O(1, 500));
    });
    // transport, billing, payment, change
    campos(nota, {"NFE_TRANSP_MODFRETE"}, R());
    ValidaParaCada(nota, QStringLiteral("REBOQUE"), [&](TCaseForm& r) { campos(r, {"NFR_TRANSP_REBOQUE_PLACA"}, R()); });
    ValidaParaCada(nota, QStringLiteral("DUP"), [&](TCaseForm& d) { campos(d, {"NFP_COBR_DUP_VDUP"}, R()); });
    ValidaParaCada(nota, QStringLiteral("PAG"), [&](TCaseForm& p) {
        campos(p, {"NFP_PAG_DETPAG_TPAG"}, R());
        if (valor(p, "NFP_PAG_DETPAG_TPAG") == QLatin1String("fpOutro")) campos(p, {"NFP_PAG_DETPAG_XPAG"}, R());
    });
    if (nota.FieldByName(QStringLiteral("NFE_PAG_VTROCO"))->GetField()->AsCurrency() < platform::Currency())
        AddErro(nota, QStringLiteral("NFE_PAG_VTROCO"),
                QStringLiteral("O troco está negativo! Adicione mais formas de pagamento, ou altere as já existentes, para "
                               "que o valor da soma delas seja igual ou superior ao total da nota fiscal!"));
    // additional data and the remaining groups
    campos(nota, {"NFE_INFADIC_INFADFISCO"}, O(1, 2000));
    campos(nota, {"NFE_INFADIC_INFCPL"}, O(1, 5000));
    campos(nota, {"NFE_EXPORTA_UFSAIDAPAIS"}, O(2));
    campos(nota, {"NFE_EXPORTA_XLOCEXPORTA", "NFE_EXPORTA_XLOCDESPACHO"}, O(1, 60));
    campos(nota, {"NFE_COMPRA_XNEMP"}, O(1, 22));
    campos(nota, {"NFE_COMPRA_XPED", "NFE_COMPRA_XCONT"}, O(1, 60));
    campos(nota, {"NFE_CANA_SAFRA"}, O(4, 9));
    campos(nota, {"NFE_CANA_REF"}, O(7));

    // the authority's business rules over the filled document
    FCfop5949 = cfop5949;
    auto* nfe = dynamic_cast<doda::TDODaNFe*>(componente);
    QString erros;
    if (nfe && !nfe->Documentos->ValidarRegrasdeNegocios(erros)) ProblemasDeNegocio(erros);
    return Problemas() == 0;
}

void TfrValidaDFE::ProblemasDeNegocio(const QString& erros)
{
    TCaseForm& nota = *Caso;
    auto valor = [&](TCaseForm& c, const char* n) { return c.GetValueStr(QString::fromLatin1(n)); };
    const bool cfop5949 = FCfop5949;
    {
        TCaseForm* itens = ValidaSubCaso(nota, QStringLiteral("DET"));
        TCaseForm* refs = ValidaSubCaso(nota, QStringLiteral("REF"));
        static const QRegularExpression numeroItem(QStringLiteral("\\[nItem:\\s*(\\d+)\\s*\\]"));
        auto aplica = [&](const QList<TValidaRegra>& tabela, int codigo, const QString& linha) {
            for (const TValidaRegra& r : tabela) {
                const qsizetype pos = r.Codigos.indexOf(codigo);
                if (pos < 0) continue;
                if (codigo == 725 && cfop5949) continue;
                QString dica = r.Dica;
                if (codigo == 712 && valor(nota, "NFE_EMIT_ENDEREMIT_UF").toUpper() == QLatin1String("SP"))
                    dica += QStringLiteral("\r\nObservação: o estado de São Paulo não permite emissão de NFC-e em "
                                           "contingência off-line!");
                const QStringList alvo = r.PorCodigo ? QStringList{r.Campos.value(pos)} : r.Campos;
                for (const QString& campo : alvo) {
                    TCaseForm* c = campo.startsWith(QLatin1String("NDE_")) ? itens
                                   : campo.startsWith(QLatin1String("NRE_")) ? refs
                                                                             : &nota;
                    if (!c) continue;
                    if (r.Quando != 0) {
                        const bool aberto = c->DataObject() && c->DataObject()->Active() && !c->GetKeyValue().isEmpty();
                        TCaseField* f = c->FieldByName(campo);
                        const bool preenchido = aberto && f && !f->IsEmpty();
                        if ((r.Quando == 1) != preenchido) continue;
                    }
                    AddErro(*c, campo, linha + QStringLiteral("\r\n") + dica);
                }
            }
        };
        for (const QString& bruta : erros.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts)) {
            const QString linha = bruta;
            if (linha.size() < 3) continue;
            bool ok = false;
            const int codigo = linha.left(3).toInt(&ok);
            if (!ok) continue;
            aplica(ValidaRegrasNota(), codigo, linha);
            const QRegularExpressionMatch m = numeroItem.match(linha);
            if (m.hasMatch() && itens && itens->DataObject() && itens->DataObject()->Active()) {
                platform::data::TDataSet* linhas = itens->DataObject()->ReadDataset();
                const int n = m.captured(1).toInt();
                for (linhas->First(); !linhas->Eof(); linhas->Next())
                    if (itens->GetValueInteger(QStringLiteral("NDE_DET_NITEM")) == n) break;
            }
            aplica(ValidaRegrasItem(), codigo, linha);
        }
    }
}

// ---- the events

void TfrValidaDFE::ValidaCampos(const QStringList& campos, const TCondicao& condicao)
{
    for (const QString& c : campos) ValidarFormField(*Caso, c, condicao);
}

void TfrValidaDFE::ValidaSequencia(const QString& campo)
{
    const int sequencia = Caso->FieldByName(campo) && !Caso->FieldByName(campo)->IsEmpty() ? Caso->GetValueInteger(campo) : 0;
    if (sequencia < 1 || sequencia > 20) AddErro(*Caso, campo, QStringLiteral("O [#CAMPO#] deve conter um valor entre 1 e 20!"));
}

void TfrValidaDFE::ValidaFaixa(const QString& inicial, const QString& final)
{
    if (Caso->GetValueInteger(inicial) <= Caso->GetValueInteger(final)) return;
    AddErro(*Caso, inicial,
            QStringLiteral("O número indicado no [#CAMPO#] é maior que o número final!O número inicial deve ser menor ou "
                           "igual ao final!"));
    AddErro(*Caso, final,
            QStringLiteral("O número indicado no [#CAMPO#] é menor que o número inicial!O número inicial deve ser menor ou "
                           "igual ao final!"));
}

// A correction letter and a number voiding are checked alike for the NF-e and the CT-e, each on
// the fields of its own prefix.
bool TfrValidaDFE::ValidaCarta(const QString& p)
{
    ValidaCampos({p + QStringLiteral("_CNPJ"), p + QStringLiteral("_CHAVE"), p + QStringLiteral("_VERSAO"),
                  p + QStringLiteral("_TPAMB")},
                 GetCondicaoRequerido());
    ValidaSequencia(p + QStringLiteral("_SEQUENCIA"));
    return Problemas() == 0;
}

bool TfrValidaDFE::ValidaInutiliza(const QString& p)
{
    ValidaCampos({p + QStringLiteral("_CNPJ"), p + QStringLiteral("_VERSAO"), p + QStringLiteral("_TPAMB"),
                  p + QStringLiteral("_ANO"), p + QStringLiteral("_NUMINI"), p + QStringLiteral("_NUMFIM")},
                 GetCondicaoRequerido());
    ValidaCampos({p + QStringLiteral("_JUSTIFICA")}, GetCondicaoRequerido(15, 256));
    ValidaFaixa(p + QStringLiteral("_NUMINI"), p + QStringLiteral("_NUMFIM"));
    return Problemas() == 0;
}

bool TfrValidaDFE::ValidarNFeCarta()
{
    return ValidaCarta(QStringLiteral("NFC"));
}

bool TfrValidaDFE::ValidarCTeCarta()
{
    return ValidaCarta(QStringLiteral("CTC"));
}

bool TfrValidaDFE::ValidarNFeInutiliza()
{
    return ValidaInutiliza(QStringLiteral("NFI"));
}

bool TfrValidaDFE::ValidarCTeInutiliza()
{
    return ValidaInutiliza(QStringLiteral("CTI"));
}

bool TfrValidaDFE::ValidarNFeInsucesso()
{
    ValidaCampos({"NIN_CNPJ", "NIN_CHAVE", "NIN_VERSAO", "NIN_TPAMB", "NIN_TPMOTIVO"}, GetCondicaoRequerido());
    ValidaSequencia(QStringLiteral("NIN_SEQUENCIA"));
    ValidaCampos({"NIN_TENTATIVA", "NIN_DATATENTATIVA", "NIN_HORATENTATIVA", "NIN_HASH", "NIN_DATAHASH", "NIN_HORAHASH",
                  "NIN_JUSTIFICA"},
                 GetCondicaoRequerido());
    return Problemas() == 0;
}

void TfrValidaDFE::btCorrigirClick()
{
    traced([&] {
        if (!Caso || Problemas() == 0) return;
        const QString modulo = Lista->FieldByName(QStringLiteral("DAT_MODULEID")).AsString();
        const QString campo = Lista->FieldByName(QStringLiteral("DAT_FIELD")).AsString();
        const QString chave = Lista->FieldByName(QStringLiteral("DAT_KEYVALUE")).AsString();
        if (modulo == Caso->ID) {
            Caso->ExecuteEdit(campo);
        } else if (TCaseSubdetail* s = Caso->FindSubModule(modulo); s && s->SubCase) {
            TCaseForm& sub = *s->SubCase;
            sub.OpenDataset(QStringLiteral("WHERE ") + sub.KEYFIELD + QStringLiteral(" = ") + DBQuotedStr(chave));
            if (!campo.isEmpty()) {
                sub.ExecuteEdit(campo);
            } else {
                if (TCaseField* link = sub.FieldByName(s->DETAILFIELD)) link->DEFAULTVALUE = chave;
                sub.ExecuteInsert();
            }
        }
        Lista->EmptyDataSet();
        if (auto* nota = dynamic_cast<TCaseNfe*>(Caso))
            if (auto* nfe = dynamic_cast<doda::TDODaNFe*>(Componente)) {
                nfe->Documentos->Clear();
                nota->DataSetToDoda(*nfe);
            }
        if (Caso->DataObject()) Caso->DataObject()->RefreshRow();
        Validar(Tipo, Componente);
    });
}

bool ValidarDFe(const QString& tipo, TCaseForm& caso, doda::TDODaDFe* componente)
{
    return traced(false, [&] {
        if (!Ajustes().GetConfigValueBool(QStringLiteral("cfgValidarFiscal"))) return true;
        TfrValidaDFE tela;
        tela.FormCreate();
        tela.Caso = &caso;
        struct Fecha {
            TfrValidaDFE& t;
            ~Fecha() { t.FormFinish(); }
        } fecha{tela};
        if (tela.Validar(tipo, componente)) return true;
        return tela.FormShowModal();
    });
}

} // namespace ordavo
