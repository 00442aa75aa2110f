#include "business/entities/people/uniDataUsuario.h"
#include "case/libCasePermissao.h"
#include "business/entities/people/uniDataPessoa.h"

#include "business/entities/uniDataEmpresa.h"
#include "business/entities/uniDataLogSIS.h"
#include "business/entities/uniSegmentosCase.h"
#include "business/screens/dialogs/formUsuPermissao.h"
#include "business/screens/dialogs/formusulogin.h"
#include "case/libCaseData.h"
#include "case/libCaseForm.h"
#include "case/libCaseField.h"
#include "case/libCaseItems.h"
#include "case/libCaseManager.h"
#include "core/libAjustes.h"
#include "core/libDB.h"
#include "core/libDBManager.h"
#include "core/libDBQuery.h"
#include "core/libDBSecret.h"
#include "core/libEnum.h"
#include "core/libfiles.h"
#include "core/libcrypt.h"
#include "core/libinifile.h"
#include "core/libsystem.h"
#include "core/uniSegmentos.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "platform/data/Field.h"
#include "platform/data/SQLConnection.h"
#include "platform/data/SQLQuery.h"
#include "ui/libControls.h"
#include "ui/libDialogs.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace ordavo {

using platform::traced;

namespace {

const QString kUsuarioXml = QStringLiteral("usuario.xml");
const QString kMaster = QStringLiteral("QZUNKREV");
const QString kDefault = QStringLiteral("IDDEFAULT");
const QString kCheckout = QStringLiteral("IDCHECKOUT");
const QString kSemPermissao = QStringLiteral("O usuário não tem permissão para acessar o módulo ou função!");
const QString kSenhaInvalida = QStringLiteral("Senha de acesso inválida!");
const QString kSenhaDuplicada = QStringLiteral(
    "Foi identificado outro usuário com o mesmo código ou senha de acesso, por favor, utilize outra senha!");
const QString kCheckoutFile = QStringLiteral("checkout.ini");
const QString kCheckoutSection = QStringLiteral("checkout");
const QString kCheckoutKey = QStringLiteral("codigo");
const QString kServicoFile = QStringLiteral("servicos.ini");
const QString kServicoSection = QStringLiteral("login");
const QString kServicoKey = QStringLiteral("usuario");

TAccessCodePrompt& Prompt()
{
    static TAccessCodePrompt prompt;
    return prompt;
}

// The SHA-512 of the code's UTF-8 bytes, 128 upper-case hexadecimal digits: the form of the
// previous version, still found once and then stored anew.
QString Sha512(const QString& code)
{
    return QString::fromLatin1(QCryptographicHash::hash(code.toUtf8(), QCryptographicHash::Sha512).toHex().toUpper());
}

// ---- table USUARIOACESSO: the salt of the access codes, the wrong codes of each station and the
// users whose code is still the installation's initial one

const QString kAcessoSal = QStringLiteral("SAL");
const QString kAcessoEstacao = QStringLiteral("ESTACAO-");
const QString kAcessoInicial = QStringLiteral("INICIAL-");
const QString kAcessoInicialFile = QStringLiteral("acessoinicial.ini");
const QString kAcessoInicialSection = QStringLiteral("acesso");
// Wrong codes in a row after which each new try waits, and the longest wait, in seconds.
constexpr int kFalhasLivres = 3;
constexpr int kEsperaMaxima = 30;

using platform::data::TFieldType;

TOvAbstractManager* UsuDb(TCaseManager* manager)
{
    TOvAbstractManager* db = manager ? manager->DBManager() : nullptr;
    if (!db) throw platform::Exception(QStringLiteral("Nenhum gerenciador de banco de dados definido!"));
    return db;
}

// A database of an older version gets the table on first use.
void UsuGaranteTabela(TOvAbstractManager* db)
{
    DBAccessTableEnsure(db);
}

QString UsuAcessoValor(TOvAbstractManager* db, const QString& chave, int* falhas = nullptr)
{
    std::unique_ptr<platform::data::TSQLQuery> query = db->CreateQuery(
        QStringLiteral("SELECT UAC_VALOR, UAC_FALHAS FROM USUARIOACESSO WHERE UAC_CHAVE = :CHAVE"), false, true);
    if (!query) throw platform::Exception(QStringLiteral("Não foi possível consultar os usuários!"));
    query->ParamByName(QStringLiteral("CHAVE")).SetAsString(chave);
    query->Open();
    QString value;
    if (falhas) *falhas = 0;
    if (!query->IsEmpty()) {
        value = query->Fields()[0].AsString();
        if (falhas) *falhas = query->Fields()[1].AsInteger();
    }
    query->Close();
    return value;
}

void UsuAcessoGrava(TOvAbstractManager* db, const QString& chave, const QString& valor, int falhas)
{
    if (!db->ExecuteSQLParams(QStringLiteral("UPDATE OR INSERT INTO USUARIOACESSO (UAC_CHAVE, UAC_VALOR, UAC_FALHAS, "
                                             "UAC_DATAHORA) VALUES (:CHAVE, :VALOR, :FALHAS, CURRENT_TIMESTAMP) "
                                             "MATCHING (UAC_CHAVE)"),
                              {QStringLiteral("CHAVE"), QStringLiteral("VALOR"), QStringLiteral("FALHAS")},
                              {chave, valor, falhas}, {TFieldType::ftString, TFieldType::ftString, TFieldType::ftInteger}))
        throw platform::Exception(QStringLiteral("Não foi possível gravar o controle de acesso!"));
}

void UsuAcessoApaga(TOvAbstractManager* db, const QString& chave)
{
    db->ExecuteSQLParams(QStringLiteral("DELETE FROM USUARIOACESSO WHERE UAC_CHAVE = :CHAVE"), {QStringLiteral("CHAVE")},
                         {chave}, {TFieldType::ftString});
}

// The database's salt, made with the first access code it stores (two stations making it at once:
// the first one's stays).
QByteArray UsuSal(TOvAbstractManager* db)
{
    return DBAccessValueOnce(db, kAcessoSal, NewAccessCodeSalt()).toLatin1();
}

// The wait before the next try after `falhas` wrong codes in a row: none for the first three,
// then 1, 2, 4 ... seconds, at most 30.
int UsuEspera(int falhas)
{
    if (falhas < kFalhasLivres) return 0;
    const int n = falhas - kFalhasLivres;
    return n >= 5 ? kEsperaMaxima : std::min(kEsperaMaxima, 1 << n);
}

QString UsuEstacao()
{
    return kAcessoEstacao + sys_computername().toUpper();
}

// ---- the fixed catalogue entries

enum class TCond { Always, NotPonto, Ponto, Imobiliaria, Comercio };

struct TFixedEntry {
    TCond Cond;
    const char* Category;
    const char* Key;
    const char* Caption;
    const char* Description;
};

bool Holds(TCond cond)
{
    switch (cond) {
    case TCond::Always: return true;
    case TCond::NotPonto: return !seg_ponto();
    case TCond::Ponto: return seg_modulo(u'j');
    case TCond::Imobiliaria: return seg_imobiliaria();
    case TCond::Comercio: return seg_comercio();
    }
    return false;
}

#define PDV_BOTAO(KEY, CAPTION)                                                                                        \
    {TCond::Comercio, "PONTO DE VENDA - PDV", KEY, "Bloquear acesso ao botão " CAPTION " no PDV",                      \
     "Impede que um funcionário clique no botão " CAPTION "."}

const std::vector<TFixedEntry>& FixedEntries()
{
    static const std::vector<TFixedEntry> entries{
        {TCond::Always, "Outras", "{LEM-VINCULADOS}",
         "Bloquear acesso ao cadastro de lembretes vinculados a outros funcionários",
         "Impede o acesso ao cadastro de lembretes vinculados a outros funcionários."},
        {TCond::NotPonto, "Outras", "{PES-INATIVOS}", "Bloquear acesso ao cadastro de clientes e fornecedores inativos",
         "Impede o acesso ao cadastro de clientes e fornecedores inativos, mas não impede ve-los noutros módulos"},
        {TCond::NotPonto, "Outras", "{PES-VINCULADOS}",
         "Bloquear acesso ao cadastro de clientes vinculados a outros funcionários",
         "Impede o acesso ao cadastro de clientes vinculados a outros funcionários, de suas ligações e visitas, mas "
         "não impede ve-los e selecioná-los em outros módulos."},
        {TCond::Imobiliaria, "Outras", "{IMO-VINCULADOS}",
         "Bloquear acesso ao cadastro de imóveis vinculados a outros funcionários",
         "Impede o acesso ao cadastro de imóveis vinculados a outros funcionários, mas não impede ve-los e "
         "selecioná-los em outros módulos."},
        {TCond::Imobiliaria, "Outras", "{VIS-VINCULADOS}",
         "Bloquear acesso às visitas vinculadas a outros funcionários",
         "Impede o acesso ao cadastro de visitas vinculadas a outros funcionários."},
        {TCond::NotPonto, "Outras", "{LIG-VINCULADOS}", "Bloquear acesso às ligações vinculadas a outros funcionários",
         "Impede o acesso ao cadastro de ligações vinculadas a outros funcionários."},
        {TCond::Ponto, "Outras", "{PON-BATERPONTO}", "Bloquear acesso à função registrar ponto",
         "Impede que o usuário tenha acesso à função \"Registrar Ponto\" na tela principal, mas não impede a função "
         "ponto rápido e nem o acesso ao controle de pontos"},
        {TCond::Ponto, "Outras", "{PON-BATERPONTOOUTROS}", "Bloquear funcionário registrando ponto de outro",
         "Impede que o usuário consiga registrar pontos de outros funcionários além daquele que está vinculado no "
         "cadastro do usuário"},
        {TCond::NotPonto, "Outras", "{PON-FORMAESPECIAL}", "Bloquear uso de formas marcadas como especiais",
         "Impede que o usuário selecione formas de pagamento consideradas especiais, de forma que possa limitar as "
         "formas que ele pode usar"},
        {TCond::Comercio, "Outras", "{VEN-LIMITEDESCONTO}", "Bloquear vendas com desconto acima do limite",
         "Impede que o usuário conceda desconto acima do limite estipulado nas configurações"},
        {TCond::Comercio, "Outras", "{PRO-VERESTOQUE}", "Bloquear visualização do estoque do produto",
         "Impede que o usuário veja o estoque atual dos produtos na consulta de preço e ao consultar produto por "
         "nome no PDV"},
        {TCond::Comercio, "Outras", "{VEN-ACOMPANHACOZINHA}", "Bloquear funções no acompanhamento de pedidos",
         "Impede que o usuário use as funções \"pendente\", \"saiu entrega\" e \"entregue\" no andamento de pedidos, "
         "ideal para restringir acesso na cozinha"},
        {TCond::Comercio, "Outras", "{VEN-OUTROSFUNCIONARIOS}", "Bloquear acesso a vendas de outros funcionários",
         "Impede que o usuário consiga consultar vendas de outros funcionários no módulo de vendas, mas não impede "
         "no resto do sistema"},
        {TCond::Comercio, "Outras", "{VEN-SEQUENCIANUMERO}", "Bloquear alteração da sequência do número da venda",
         "Impede que o usuário altere o número da última venda, de onde o sistema continua a numeração das vendas"},
        {TCond::Comercio, "TEF", "{TEF-MENUADM}", "Acesso ao menu administrativo do TEF do PDV",
         "Impede o acesso ao menu com funções de reimpressão, cancelamento, entre outras"},
        {TCond::Comercio, "TEF", "{TEF-CANCELA}", "Cancelamento de transação no TEF",
         "Impede cancelar transação no TEF, mas se o usuário tiver acesso ao menu ele ainda pode cancelar nele"},
        {TCond::Comercio, "TEF", "{TEF-CONFIGURA}", "Configuração do TEF",
         "Impede o acesso às configurações da integração TEF"},
        {TCond::Comercio, "TEF", "{TEF-REIMPRIME}", "Reimpressão de comprovantes do TEF",
         "Impede a reimpressão de comprovantes de transações no TEF"},
        {TCond::Comercio, "PONTO DE VENDA - PDV", "{PDV-ACAO-MAIS}", "Bloquear acesso ao botão \"+\" (MAIS) no PDV",
         "Impede que um funcionário clique no botão \"+\" (alterar quantidade)."},
        {TCond::Comercio, "PONTO DE VENDA - PDV", "{PDV-ACAO-MENOS}", "Bloquear acesso ao botão \"-\" (MENOS) no PDV",
         "Impede que um funcionário clique no botão \"-\" (alterar quantidade)."},
        PDV_BOTAO("{PDV-ACAO-FUNCOES}", "FUNÇÕES"),
        PDV_BOTAO("{PDV-ACAO-RETAGUARDA}", "RETAGUARDA"),
        PDV_BOTAO("{PDV-ACAO-KIT}", "ADICIONAR KIT"),
        PDV_BOTAO("{PDV-ACAO-AGRUPAR}", "AGRUPAR PRODUTOS"),
        PDV_BOTAO("{PDV-ACAO-ALTERAPRODUTO}", "ALTERA PRODUTO"),
        PDV_BOTAO("{PDV-ACAO-ALTERACOMANDA}", "ALTERA COMANDA"),
        PDV_BOTAO("{PDV-ACAO-PIZZA}", "MONTAR PIZZA"),
        PDV_BOTAO("{PDV-ACAO-TRANSFERE}", "TRANSFERIR PRODUTO DE COMANDA"),
        {TCond::Comercio, "PONTO DE VENDA - PDV", "{PDV-ACAO-PUXAORCAMENTO}", "Bloquear captura de orçamentos",
         "Impede que um funcionário use a função PUXAR ORÇAMENTO para capturar um orçamento e fechar ele no PDV."},
        {TCond::Comercio, "PONTO DE VENDA - PDV", "{PDV-ACAO-ABRECOMANDA}", "Bloquear abertura de comandas",
         "Impede que um funcionário abra uma comanda no PDV, porém não se aplica a comanda padrão."},
        {TCond::Comercio, "PONTO DE VENDA - PDV", "{PDV-ACAO-CANCELA}",
         "Bloquear exclusão ou cancelamento de movimentos no PDV",
         "Impede que um funcionário consiga cancelar uma comanda, seus produtos ou uma NFC-e pelo botão CANCELAR."},
        PDV_BOTAO("{PDV-ACAO-CLIENTE}", "CLIENTE"),
        PDV_BOTAO("{PDV-ACAO-PRECO}", "CONSULTAR PREÇO"),
        PDV_BOTAO("{PDV-ACAO-FINANCEIRO}", "FINANCEIRO"),
        PDV_BOTAO("{PDV-ACAO-FUNCIONARIO}", "FUNCIONÁRIO"),
        PDV_BOTAO("{PDV-ACAO-GAVETA}", "GAVETA"),
        PDV_BOTAO("{PDV-ACAO-GERCOMANDAS}", "GERENCIAR COMANDAS"),
        PDV_BOTAO("{PDV-ACAO-IMPRIMIR}", "IMPRIMIR"),
        PDV_BOTAO("{PDV-ACAO-TEF}", "INTEGRAÇÃO TEF"),
        PDV_BOTAO("{PDV-ACAO-ABREPDV}", "ABERTURA/FECHAMENTO DE PDV"),
        PDV_BOTAO("{PDV-ACAO-BLOQUEIO}", "BLOQUEAR/DESBLOQUEAR"),
        PDV_BOTAO("{PDV-ACAO-ENTREGA}", "ENTREGAS"),
        PDV_BOTAO("{PDV-ACAO-CONTINGENCIA}", "ATIVAR/DESATIVAR CONTINGÊNCIA DA NFC-E"),
        PDV_BOTAO("{PDV-ACAO-NFE}", "NOTA ELETRÔNICA"),
        PDV_BOTAO("{PDV-ACAO-FECHAVENDA}", "FECHA VENDA"),
        {TCond::Comercio, "PONTO DE VENDA - PDV", "{PDV-ADICIONAL-COMANDAFUNCIONADIO}",
         "Bloquear manipulação de comandas de outros funcionários",
         "Impede que um funcionário acesse e manipule a comanda que pertence a outro."},
        {TCond::Comercio, "PONTO DE VENDA - PDV", "{PDV-ADICIONAL-ABRECAIXAINICIA}",
         "Bloquear abertura do caixa ao entrar no PDV",
         "Impede que um funcionário consiga abrir o caixa ao entrar no pdv com ele fechado."},
        {TCond::Comercio, "PONTO DE VENDA - PDV", "{PDV-ADICIONAL-DESCONTOFECHA}",
         "Bloquear desconto no fechamento da venda no PDV",
         "Impede que um funcionário conceda desconto ao fechar a venda no PDV."},
        {TCond::Comercio, "PONTO DE VENDA - PDV", "{PDV-ADICIONAL-ACRESCIMOFECHA}",
         "Bloquear acréscimo no fechamento da venda no PDV",
         "Impede que um funcionário lance acréscimo ao fechar a venda no PDV."},
        {TCond::Comercio, "PONTO DE VENDA - PDV", "{PDV-ADICIONAL-FRETEFECHA}",
         "Bloquear frete no fechamento da venda no PDV",
         "Impede que um funcionário lance frete ao fechar a venda no PDV."},
        {TCond::Comercio, "PONTO DE VENDA - PDV", "{PDV-ADICIONAL-ORCAMENTO}",
         "Bloquear opção \"orçamento\" no fechamento da venda no PDV",
         "Impede que um funcionário consiga fechar a venda como orçamento no PDV."},
        {TCond::Comercio, "CHECKOUT", "{CHECKOUT-ACAO-DIGITACODIGO}", "Bloquear botão DIGITAR CÓDIGO",
         "Impede que consiga digitar o código do produto, desde que o ajuste C0186 esteja liberando."},
        {TCond::Comercio, "CHECKOUT", "{CHECKOUT-ACAO-INFORMACPF}", "Bloquear botão INFORMAR CPF",
         "Impede que consiga informar o CPF do consumidor na venda."},
        {TCond::Comercio, "CHECKOUT", "{CHECKOUT-ACAO-CANCELAITEM}", "Bloquear cancelamento de item",
         "Impede que consiga cancelar um item da venda."},
        {TCond::Comercio, "CHECKOUT", "{CHECKOUT-ACAO-CANCELAVENDA}", "Bloquear cancelamento da venda",
         "Impede que consiga cancelar a venda em andamento."},
        {TCond::Comercio, "CHECKOUT", "{CHECKOUT-ACAO-PAGAMENTOVOLTAR}", "Bloquear botão VOLTAR no pagamento",
         "Impede que consiga voltar da tela de pagamento para a venda."},
        {TCond::Comercio, "CHECKOUT", "{CHECKOUT-ACAO-PAGAMENTOCANCELAR}", "Bloquear botão CANCELAR no pagamento",
         "Impede que consiga cancelar o pagamento em andamento."},
        {TCond::Comercio, "CHECKOUT", "{CHECKOUT-ACAO-DIVERGENCIA}", "Bloquear autorização de divergências de peso",
         "Impede que consiga liberar a continuação da venda quando há divergência de peso."},
        {TCond::Comercio, "CHECKOUT", "{CHECKOUT-ACAO-MENUTEF}", "Bloquear acesso ao menu TEF",
         "Impede o acesso ao menu da integração TEF no checkout."},
        {TCond::Comercio, "CHECKOUT", "{CHECKOUT-ACAO-MENUTEFCONFIG}", "Bloquear acesso à configuração do TEF",
         "Impede o acesso às configurações da integração TEF no checkout."},
        {TCond::Comercio, "CHECKOUT", "{CHECKOUT-ACAO-MENUTEFADM}", "Bloquear acesso ao menu administrativo do TEF",
         "Impede o acesso ao menu administrativo da integração TEF no checkout."},
        {TCond::Always, "Outras", "{AJU-GLOBAL}", "Bloquear acesso aos ajustes globais",
         "Impede o acesso à função de ajustes globais da tela principal, onde ficar armazenadas algumas "
         "configurações do sistema."},
        {TCond::Always, "Outras", "{AJU-LOCAL}", "Bloquear acesso aos ajustes locais",
         "Impede o acesso à função de ajustes locais da tela principal, onde ficam as configurações deste "
         "computador."},
        {TCond::Always, "Outras", "{MAI-BANCODADOS}", "Bloquear acesso ao submenu BANCO DE DADOS, no botão MAIS",
         "Impede o acesso às funções que consultam estatísticas e configurações da base de dados."},
        {TCond::Always, "Outras", "{OUT-OCULTAREXIBIRCOLUNAS}", "Bloquear acesso à edição de colunas nas tabelas/grids",
         "Impede que o usuário personalize colunas nas tabelas (função ocultar/exibir colunas)."},
        {TCond::Always, "Outras", "{OUT-EXPORTARGRIDS}", "Bloquear exportação nas tabelas/grids",
         "Impede que o usuário exporte dados nos grids (funções EXPORTAR PARA HTM, XML e CSV)."},
        {TCond::NotPonto, "Consultas e Estatísticas", "{EST-DASHBOARD}", "Bloquear visualização do painel de estatísticas",
         "Impede que o usuário veja o painel de estatísticas (dashboard) na tela inicial"},
        {TCond::NotPonto, "Consultas e Estatísticas", "{EST-ACESSO}", "Bloquear acesso às consultas e estatísticas",
         "Impede o acesso às consultas e estatísticas da tela principal."},
        {TCond::Imobiliaria, "Fiscal", "{FIS-DIMOB}", "Bloquear acesso à DIMOB",
         "Impede o acesso à função que gera o arquivo da DIMOB."},
        {TCond::Imobiliaria, "Fiscal", "{FIS-CARNE}", "Bloquear acesso ao CARNÊ LEÃO",
         "Impede o acesso à função que gera o arquivo do Carnê Leão."},
        {TCond::NotPonto, "Caixa", "{CAI-DESPESAS}", "Bloquear visualização de despesas no caixa",
         "Impede que o usuário veja os lançamentos de despesas no fluxo de caixa."},
        {TCond::NotPonto, "Caixa", "{CAI-RECEITAS}", "Bloquear visualização de receitas no caixa",
         "Impede que o usuário veja os lançamentos de receitas no fluxo de caixa."},
        {TCond::NotPonto, "Caixa", "{CAI-VINCULO}",
         "Bloquear alterações e exclusões de lançamentos com vínculo financeiro",
         "Este bloqueio impede que o usuário possa alterar ou excluir lançamentos que geraram movimentos no "
         "financeiro"},
        {TCond::NotPonto, "Caixa", "{CAI-PAGTOSEMFORMA}",
         "Bloquear pagamento de conta sem selecionar a forma no financeiro",
         "Este bloqueio impede que o usuário possa fazer um pagamento sem selecionar a forma através da função "
         "\"pagamento\""},
        {TCond::Always, "Documentos", "{DOC-EDITA}", "Editar modelos de documentos personalizados",
         "Impede a criação e a alteração dos modelos de documentos."},
        {TCond::Always, "Documentos", "{DOC-GERA}", "Gerar documentos personalizados",
         "Impede a emissão e reemissão de documentos a partir dos modelos."},
    };
    return entries;
}

#undef PDV_BOTAO

bool IsOneOf(const QString& id, std::initializer_list<const char*> ids)
{
    for (const char* candidate : ids)
        if (id == QLatin1String(candidate)) return true;
    return false;
}

// An abort after an error message, as the entity rules refuse an operation.
[[noreturn]] void Refuse(const QString& message)
{
    DialogError(message);
    throw platform::EAbort();
}

} // namespace

// ---------------------------------------------------------------------------------------------

QString AccessCodeStoredForm(TOvAbstractManager* db, const QString& code)
{
    if (code.isEmpty()) return QString();
    if (!db) throw platform::Exception(QStringLiteral("Nenhum gerenciador de banco de dados definido!"));
    const QString digest = AccessCodeDigest(code, UsuSal(db));
    if (digest.isEmpty()) throw platform::Exception(QStringLiteral("Não foi possível calcular o resumo do código de acesso!"));
    return digest;
}

void SetAccessCodePrompt(TAccessCodePrompt prompt)
{
    Prompt() = std::move(prompt);
}

QString CheckoutAccessCode()
{
    return traced(QString(), [&] {
        return IniLoadSecretText(kCheckoutFile, kCheckoutSection, kCheckoutKey);
    });
}

void SaveCheckoutAccessCode(const QString& code)
{
    traced([&] { IniSaveSecretText(kCheckoutFile, kCheckoutSection, kCheckoutKey, code); });
}

TCaseUsuario::TCaseUsuario(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = kUsuarioXml;
    CompanyCase = std::make_unique<TCaseEmpresa>(manager);
}

TCaseUsuario::~TCaseUsuario()
{
    AccessList.clear();
}

void TCaseUsuario::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [this](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        OnCaseEvent(sender, name, code, phase, obj);
    };
    TCaseForm::Start();
    if (TCaseField* f = FieldByName(QStringLiteral("EMP_UUID"))) f->LookupCase = CompanyCase.get();
    if (TCaseField* f = FieldByName(QStringLiteral("USU_PERM"))) f->WIDTH = 700;
    // The user module's handler does not forward its events to the data module's hook: this is
    // the one call the hook gets from it.
    TrataEvento(*this, QStringLiteral("USUARIO"), TCaseEventCode::cevStart, cepAfter, this);
}

bool TCaseUsuario::ExecuteSave()
{
    try {
        return TCaseForm::ExecuteSave();
    } catch (const platform::data::ESQLError& e) {
        // the server names the constraint in its message
        if (e.message().contains(QLatin1String("UQ_USUARIO_SENHA"), Qt::CaseInsensitive)) {
            LogCodigoDuplicado(GetValueStr(QStringLiteral("USU_NOME")));
            Refuse(kSenhaDuplicada);
        }
        throw;
    }
}

// ---- access codes

bool TCaseUsuario::FindDigest(const QString& digest, QString& key, QString& stored)
{
    key.clear();
    stored.clear();
    TOvAbstractManager* db = UsuDb(Manager);
    std::unique_ptr<platform::data::TSQLQuery> query = db->CreateQuery(
        QStringLiteral("SELECT USU_UUID, USU_PASSWORD FROM USUARIO WHERE USU_PASSWORD = :DIGEST"), false, true);
    if (!query) throw platform::Exception(QStringLiteral("Não foi possível consultar os usuários!"));
    query->ParamByName(QStringLiteral("DIGEST")).SetAsString(digest);
    query->Open();
    // Only a digest written exactly as computed counts (another letter case does not).
    for (; !query->Eof(); query->Next()) {
        const QString value = query->FieldByName(QStringLiteral("USU_PASSWORD")).AsString();
        if (value == digest) {
            key = query->FieldByName(QStringLiteral("USU_UUID")).AsString();
            stored = value;
            break;
        }
    }
    query->Close();
    return !key.isEmpty();
}

bool TCaseUsuario::LocateCode(const QString& code, QString& key)
{
    key.clear();
    if (code.isEmpty()) return false;
    TOvAbstractManager* db = UsuDb(Manager);
    const QString digest = AccessCodeStoredForm(db, code);
    QString stored;
    if (FindDigest(digest, key, stored)) return true;
    // The forms of earlier versions (SHA-512, then SHA-1): found once, then stored in the current one.
    QString old = Sha512(code);
    if (!FindDigest(old, key, stored)) {
        old = EncryptSha1(code, 1);
        if (!FindDigest(old, key, stored)) return false;
    }
    if (!db->ExecuteSQLParams(
            QStringLiteral("UPDATE USUARIO SET USU_PASSWORD = :NOVO WHERE USU_UUID = :CHAVE AND USU_PASSWORD = :ANTIGO"),
            {QStringLiteral("NOVO"), QStringLiteral("CHAVE"), QStringLiteral("ANTIGO")}, {digest, key, old},
            {TFieldType::ftString, TFieldType::ftString, TFieldType::ftString}))
        throw platform::Exception(QStringLiteral("Não foi possível atualizar o resumo da senha do usuário!"));
    return true;
}

bool TCaseUsuario::FindUser(const QString& code)
{
    return traced(false, [&] {
        Start();
        QString key;
        if (!LocateCode(code, key)) return false;
        OpenDataset(QStringLiteral("WHERE USU_UUID = ") + DBQuotedStr(key));
        return GetKeyValue() == key;
    });
}

int TCaseUsuario::EsperaLogin()
{
    return traced(0, [&] {
        Start();
        TOvAbstractManager* db = UsuDb(Manager);
        UsuGaranteTabela(db);
        int falhas = 0;
        UsuAcessoValor(db, UsuEstacao(), &falhas);
        return UsuEspera(falhas);
    });
}

void TCaseUsuario::RegistraTentativa(bool aceita, const QString& onde)
{
    traced([&] {
        TOvAbstractManager* db = UsuDb(Manager);
        UsuGaranteTabela(db);
        const QString estacao = UsuEstacao();
        int falhas = 0;
        UsuAcessoValor(db, estacao, &falhas);
        if (aceita) {
            if (falhas > 0) UsuAcessoGrava(db, estacao, QString(), 0);
            return;
        }
        UsuAcessoGrava(db, estacao, QString(), falhas + 1);
        // The code typed is never written anywhere.
        CaseLogSIS().AddLog(QStringLiteral("ACESSO RECUSADO"), QStringLiteral("USUÁRIOS"),
                            onde + QStringLiteral(": código de acesso inválido na estação ") + sys_computername() +
                                QStringLiteral(" (") + QString::number(falhas + 1) +
                                QStringLiteral(" tentativa(s) seguida(s))"),
                            true);
    });
}

bool TCaseUsuario::FindTyped(const QString& code, const QString& onde)
{
    const bool found = FindUser(code);
    RegistraTentativa(found, onde);
    return found;
}

bool TCaseUsuario::AskCode(const QString& title, QString& code)
{
    code.clear();
    const int espera = EsperaLogin();
    if (Prompt()) return Prompt()(title, code);
    TfrUsuLogin dialog(QApplication::activeWindow());
    dialog.pnTitle->setText(title);
    dialog.SetEspera(espera);
    if (dialog.exec() != QDialog::Accepted) return false;
    code = dialog.edSenha->text();
    return true;
}

void TCaseUsuario::FillSession()
{
    LoggedUserKey = GetKeyValue();
    LoggedCompanyKey = GetValueStr(QStringLiteral("EMP_UUID"));
    LoggedEmployeeKey = GetValueStr(QStringLiteral("FUN_UUID"));
    LoggedUserName = GetValueStr(QStringLiteral("USU_NOME"));
    LoggedPermissions = GetValueStr(QStringLiteral("USU_PERM"));
    LoggedInternalId = GetValueStr(QStringLiteral("USU_IDINTERNO"));

    TCaseEmpresa& empresa = CaseEmpresa();
    empresa.OpenLogged();
    QString segmento;
    if (empresa.DataObject() && empresa.DataObject()->Active())
        segmento = empresa.GetValueStr(QStringLiteral("EMP_SEGMENTO"));
    seg_setatual(TOvEnumHelper<TGestaoSegmento>::StringToEnum(segmento));

    // What every grid's menu offers this user: the column chooser and the exports.
    GridColumnsBlocked = BlockedModule(QStringLiteral("{OUT-OCULTAREXIBIRCOLUNAS}"), false);
    GridExportBlocked = BlockedModule(QStringLiteral("{OUT-EXPORTARGRIDS}"), false) || ExportBlocked;

    if (!AccessList.empty()) CreateListPermissions();
}

void TCaseUsuario::MarcaAcessoInicial()
{
    TOvAbstractManager* db = UsuDb(Manager);
    QStringList names;
    QStringList codes;
    for (const char* name : {"administrador", "usuario"}) {
        const QString n = QString::fromLatin1(name);
        const QString code = IniLoadString(kAcessoInicialFile, kAcessoInicialSection, n, QString()).trimmed();
        if (code.isEmpty()) continue;
        names << n;
        codes << code;
    }
    if (codes.isEmpty()) return;
    // Only once the database holds their digests (the start procedure made its users).
    if (DBGetValueInteger(db, QStringLiteral("SELECT COUNT(USU_UUID) FROM USUARIO")) <= 0) return;
    UsuGaranteTabela(db);
    for (const QString& code : codes) {
        QString key;
        if (LocateCode(code, key)) UsuAcessoGrava(db, kAcessoInicial + key, QString(), 0);
    }
    for (const QString& n : names) IniDropValue(kAcessoInicialFile, kAcessoInicialSection, n);
}

int TCaseUsuario::OutrosComCodigo(const QString& code, const QString& key)
{
    TOvAbstractManager* db = UsuDb(Manager);
    std::unique_ptr<platform::data::TSQLQuery> query =
        db->CreateQuery(QStringLiteral("SELECT COUNT(USU_UUID) FROM USUARIO WHERE USU_PASSWORD IN (:D1, :D2, :D3) AND "
                                       "USU_UUID <> :CHAVE"),
                        false, true);
    if (!query) throw platform::Exception(QStringLiteral("Não foi possível consultar os usuários!"));
    query->ParamByName(QStringLiteral("D1")).SetAsString(AccessCodeStoredForm(db, code));
    query->ParamByName(QStringLiteral("D2")).SetAsString(Sha512(code));
    query->ParamByName(QStringLiteral("D3")).SetAsString(EncryptSha1(code, 1));
    query->ParamByName(QStringLiteral("CHAVE")).SetAsString(key);
    query->Open();
    const int count = query->IsEmpty() ? 0 : query->Fields()[0].AsInteger();
    query->Close();
    return count;
}

void TCaseUsuario::LogCodigoDuplicado(const QString& usuario)
{
    CaseLogSIS().AddLog(QStringLiteral("CÓDIGO DE ACESSO RECUSADO"), QStringLiteral("USUÁRIOS"),
                        QStringLiteral("Outro usuário já usa o código de acesso informado para o usuário ") + usuario +
                            QStringLiteral("; pedido por ") +
                            (LoggedUserName.isEmpty() ? usuario : LoggedUserName) + QStringLiteral(" (") +
                            (LoggedUserKey.isEmpty() ? QStringLiteral("sem sessão") : LoggedUserKey) + u')',
                        true);
}

bool TCaseUsuario::TrocaCodigoInicial(const QString& key, const QString& inicial)
{
    TOvAbstractManager* db = UsuDb(Manager);
    UsuGaranteTabela(db);
    if (DBGetValueInteger(db, QStringLiteral("SELECT COUNT(*) FROM USUARIOACESSO WHERE UAC_CHAVE = ") +
                                  DBQuotedStr(kAcessoInicial + key)) <= 0)
        return true;
    const QString nome = GetValueStr(QStringLiteral("USU_NOME"));
    for (;;) {
        QString novo, confirma;
        if (!AskCode(QStringLiteral("Novo Código de Acesso"), novo)) return false;
        if (!AskCode(QStringLiteral("Confirme o Novo Código de Acesso"), confirma)) return false;
        if (novo != confirma) {
            DialogError(QStringLiteral("Os códigos informados não conferem!"));
            continue;
        }
        if (novo == inicial) {
            DialogError(QStringLiteral("O novo código de acesso deve ser diferente do código inicial!"));
            continue;
        }
        if (OutrosComCodigo(novo, key) > 0) {
            LogCodigoDuplicado(nome);
            DialogError(kSenhaDuplicada);
            continue;
        }
        if (!db->ExecuteSQLParams(QStringLiteral("UPDATE USUARIO SET USU_PASSWORD = :NOVO WHERE USU_UUID = :CHAVE"),
                                  {QStringLiteral("NOVO"), QStringLiteral("CHAVE")},
                                  {AccessCodeStoredForm(db, novo), key},
                                  {TFieldType::ftString, TFieldType::ftString}))
            throw platform::Exception(QStringLiteral("Não foi possível gravar o novo código de acesso!"));
        UsuAcessoApaga(db, kAcessoInicial + key);
        novo.fill(u' ');
        confirma.fill(u' ');
        OpenDataset(QStringLiteral("WHERE USU_UUID = ") + DBQuotedStr(key));
        return GetKeyValue() == key;
    }
}

bool TCaseUsuario::Login()
{
    return traced(false, [&] {
        Start();
        MarcaAcessoInicial();
        QString code;
        for (;;) {
            if (!AskCode(QStringLiteral("Acesso ao Sistema"), code)) return false;
            if (FindTyped(code, QStringLiteral("Acesso ao Sistema"))) break;
            DialogError(kSenhaInvalida);
        }
        // A code that is still the installation's initial one is changed before anything opens.
        const bool changed = TrocaCodigoInicial(GetKeyValue(), code);
        code.fill(u' ');
        code.clear();
        if (!changed) return false;
        FillSession();
        return true;
    });
}

bool TCaseUsuario::LoginServico()
{
    return traced(false, [&] {
        Start();
        const QString nome =
            IniLoadString(kServicoFile, kServicoSection, kServicoKey, QString()).trimmed();
        if (nome.isEmpty()) return false;
        OpenDataset(QStringLiteral("WHERE USU_UUID = ") + DBQuotedStr(nome) + QStringLiteral(" OR USU_NOME = ") +
                    DBQuotedStr(nome));
        // One user of that name, and never the self-checkout user.
        auto* read = DataObject() ? DataObject()->ReadDataset() : nullptr;
        if (!read || read->IsEmpty() || read->RecordCount() != 1 || GetKeyValue() == kCheckout) return false;
        FillSession();
        return true;
    });
}

bool TCaseUsuario::LoginModule(const QString& key)
{
    // An error here leaves the function locked.
    bool result = false;
    traced([&] {
        Start();
        QString code;
        if (AskCode(QStringLiteral("Acesso ao Módulo/Função"), code)) {
            if (!FindTyped(code, QStringLiteral("Acesso ao Módulo/Função"))) {
                DialogError(kSenhaInvalida);
            } else {
                result = !BlockedModulePermissions(key, GetValueStr(QStringLiteral("USU_PERM")));
                if (result) GrantedByName = GetValueStr(QStringLiteral("USU_NOME"));
            }
        }
    });
    if (!result) DialogError(kSemPermissao);
    return result;
}

bool TCaseUsuario::LoginDesenvolvedor()
{
    return traced(false, [&] {
        if (LoggedUserKey == kMaster) return true;
        Start();
        QString code;
        if (!AskCode(QStringLiteral("Acesso do Desenvolvedor"), code)) return false;
        if (!FindTyped(code, QStringLiteral("Acesso do Desenvolvedor"))) {
            DialogError(QStringLiteral("Código ou senha de acesso inválida!"));
            return false;
        }
        return GetKeyValue() == kMaster;
    });
}

void TCaseUsuario::CreateCheckoutUser()
{
    traced([&] {
        Start();
        OpenDataset(QStringLiteral("WHERE USU_IDINTERNO = ") + DBQuotedStr(kCheckout));
        if (GetKeyValue() == kCheckout) return;
        if (!DataObject()->Append()) throw platform::Exception(QStringLiteral("Não foi possível incluir o usuário!"));
        SetDefaultValues();
        SetValueStr(QStringLiteral("USU_UUID"), kCheckout);
        SetValueStr(QStringLiteral("USU_IDINTERNO"), kCheckout);
        SetValueStr(QStringLiteral("USU_NOME"), QStringLiteral("SELF CKECKOUT"));
        // Without a configured code the user has none (nobody logs on with it).
        const QString code = CheckoutAccessCode();
        if (code.isEmpty()) SetValueNull(QStringLiteral("USU_PASSWORD"));
        else SetValueStr(QStringLiteral("USU_PASSWORD"), AccessCodeStoredForm(UsuDb(Manager), code));
        SetValueStr(QStringLiteral("EMP_UUID"), kDefault);
        SetValueStr(QStringLiteral("FUN_UUID"), kDefault);
        CreateListPermissions();
        QString all;
        for (const auto& entry : AccessList) all += entry->Key;
        SetValueStr(QStringLiteral("USU_PERM"), all);
        DataObject()->Post();
    });
}

// ---- permission keys

bool TCaseUsuario::BlockedModulePermissions(const QString& keys, const QString& blocked)
{
    if (keys.isEmpty() || blocked.isEmpty()) return false;
    if (!keys.contains(u';')) return blocked.contains(keys, Qt::CaseInsensitive);
    for (const QString& piece : keys.split(u';'))
        if (!piece.isEmpty() && blocked.contains(piece, Qt::CaseInsensitive)) return true;
    return false;
}

bool TCaseUsuario::BlockedModule(const QString& key, bool ask)
{
    return traced(true, [&] {
        const bool blocked = BlockedModulePermissions(key, LoggedPermissions);
        if (blocked && ask) return !LoginModule(key);
        return blocked;
    });
}

bool TCaseUsuario::EventBlocked(TCaseForm& aCase, TCaseEventCode code, TCaseObject* obj, int phase)
{
    return traced(true, [&]() -> bool {
        if (phase != cepBefore) return false;
        const QString id = aCase.ID;
        auto key = [&](const QString& suffix) {
            QString result = QStringLiteral("{") + id;
            if (!suffix.isEmpty()) result += u'-' + suffix;
            return QString(result + u'}');
        };
        switch (code) {
        case TCaseEventCode::cevView:
        case TCaseEventCode::cevInput: return BlockedModule(key(QString()), true);
        case TCaseEventCode::cevInsert: return BlockedModule(key(QStringLiteral("ADD")), true);
        case TCaseEventCode::cevEdit: return BlockedModule(key(QStringLiteral("EDT")), true);
        case TCaseEventCode::cevEditFieldAll: {
            const auto* field = dynamic_cast<const TCaseField*>(obj);
            QString keys = key(QStringLiteral("EDT"));
            if (field) keys += QString(u';' + key(field->GetID()));
            return BlockedModule(keys, true);
        }
        case TCaseEventCode::cevDelete:
            if (BlockedModule(key(QString()), true)) return true;
            return BlockedModule(key(QStringLiteral("DEL")), true);
        case TCaseEventCode::cevAction: {
            const auto* action = dynamic_cast<const TCaseAction*>(obj);
            return BlockedModule(key(action ? action->ID : QString()), true);
        }
        case TCaseEventCode::cevReport: return BlockedModule(key(QStringLiteral("REP")), true);
        case TCaseEventCode::cevExport: return BlockedModule(key(QStringLiteral("EXP")), true);
        case TCaseEventCode::cevImport: return BlockedModule(key(QStringLiteral("IMP")), true);
        case TCaseEventCode::cevUpdateControlInput: {
            auto* field = dynamic_cast<TCaseField*>(obj);
            if (!field || !field->Has(TCaseFieldOption::cfoShowInInput) || field->Has(TCaseFieldOption::cfoReadOnly))
                return false;
            TCaseFieldOptions options = field->OPTIONS;
            if (BlockedModule(key(field->GetID()), false)) options.Include(TCaseFieldOption::cfoAccessDenied);
            else options.Exclude(TCaseFieldOption::cfoAccessDenied);
            field->SetOptions(options);
            return false;
        }
        default: return false;
        }
    });
}

QString TCaseUsuario::GetIDForCaseAction(const TCaseAction& action)
{
    return QString(QStringLiteral("{") + (action.Owner ? action.Owner->ID : QString()) + u'-' + action.ID + u'}');
}

QString TCaseUsuario::GetIDForCaseField(const TCaseField& field)
{
    return QString(QStringLiteral("{") + (field.Owner ? field.Owner->ID : QString()) + u'-' + field.GetID() + u'}');
}

void TCaseUsuario::CreateListPermissions()
{
    traced([&] {
        AccessList.clear();
        auto add = [this](const QString& caption, const QString& description, const QString& category,
                          const QString& key) {
            auto entry = std::make_unique<TUserAccess>();
            entry->Caption = caption;
            entry->Description = description;
            entry->Category = category;
            entry->Key = key;
            AccessList.push_back(std::move(entry));
        };

        // The registry may grow while definitions load (look-up cases): walk a copy.
        std::vector<TCaseForm*> cases;
        for (const auto& item : CaseRegistry())
            if (item && item->Case && item->Case->ModuleInstance == 1) cases.push_back(item->Case);
        for (TCaseForm* c : cases) {
            c->Load();
            const QString id = c->ID;
            if (id.isEmpty() || IsOneOf(id, {"PDVTOTAL", "PRODUTOEMPRESA", "VENDAPESO"})) continue;
            const bool moduleOnly = IsOneOf(id, {"AJUSTE", "COMANDABLOQUEIO", "DOCEMITIDO", "ETIQUETA",
                                                 "ETIQUETALAYOUT", "IBPT", "LOGDB", "LOGDFE", "PDVCANCELA", "PDVLOG",
                                                 "USUARIO", "XMLHISTORICO"});
            seg_applycase(*c);
            if (!c->Enabled) continue;
            const QString f = c->FORMNAME;
            const QString mod = QStringLiteral("{") + id;
            add(QStringLiteral("Bloquear Controle de ") + f,
                QStringLiteral("Impede a inclusão, alteração e exclusão de ") + f + QStringLiteral(" no sistema"), f,
                mod + u'}');
            if (moduleOnly) continue;
            const bool insert = c->VISIBLEBUTTONS.Has(TCaseFormButton::cfbInsert);
            const QString restrict = QStringLiteral(" no sistema, mas não restringe acesso ao módulo");
            if (insert)
                add(QStringLiteral("Bloquear Inclusão de ") + f, QStringLiteral("Impede a inclusão de ") + f + restrict,
                    f, mod + QStringLiteral("-ADD}"));
            if (c->VISIBLEBUTTONS.Has(TCaseFormButton::cfbEdit))
                add(QStringLiteral("Bloquear Alteração de ") + f,
                    QStringLiteral("Impede a alteração de ") + f + restrict, f, mod + QStringLiteral("-EDT}"));
            if (c->VISIBLEBUTTONS.Has(TCaseFormButton::cfbDelete))
                add(QStringLiteral("Bloquear Exclusão de ") + f, QStringLiteral("Impede a exclusão de ") + f + restrict,
                    f, mod + QStringLiteral("-DEL}"));
            if (!c->Reports.empty())
                add(QStringLiteral("Bloquear Impressão de Relatórios em ") + f,
                    QStringLiteral("Impede a impressão de relatórios no controle de ") + f +
                        QStringLiteral(", mas não restringe acesso ao módulo"),
                    f, mod + QStringLiteral("-REP}"));
            if (insert) {
                add(QStringLiteral("Bloquear Exportação de ") + f,
                    QStringLiteral("Impede a exportação de ") + f + QStringLiteral(" no sistema"), f,
                    mod + QStringLiteral("-EXP}"));
                add(QStringLiteral("Bloquear Importação de ") + f,
                    QStringLiteral("Impede a importação de ") + f + QStringLiteral(" no sistema"), f,
                    mod + QStringLiteral("-IMP}"));
            }
            for (const auto& action : c->Actions) {
                if (!action->Active) continue;
                const QString quoted = QString(u'"' + action->DISPLAYTEXT + u'"');
                add(f + QStringLiteral(" - Bloquear Acesso à Ação ") + quoted,
                    QStringLiteral("Impede que a ação/operação ") + quoted + QStringLiteral(" seja executada."), f,
                    GetIDForCaseAction(*action));
            }
            for (const auto& field : c->Fields) {
                if (!field->GetActive() || !field->Has(TCaseFieldOption::cfoShowInInput) ||
                    field->Has(TCaseFieldOption::cfoReadOnly))
                    continue;
                add(f + QStringLiteral(" - Bloquear Acesso ao Campo ") + field->DISPLAYNAME,
                    QStringLiteral("Impede a alteração do campo ") + field->DISPLAYNAME +
                        QStringLiteral(", mas não restringe acesso ao módulo"),
                    f, GetIDForCaseField(*field));
            }
        }

        for (const TFixedEntry& e : FixedEntries())
            if (Holds(e.Cond))
                add(QString::fromUtf8(e.Caption), QString::fromUtf8(e.Description), QString::fromUtf8(e.Category),
                    QString::fromUtf8(e.Key));
    });
}

void TCaseUsuario::AdjustFramePermissao(bool refresh)
{
    traced([&] {
        const int index = FindByID(QStringLiteral("USU_PERM"), 2);
        if (index < 0 || index >= int(Fields.size())) return;
        QWidget* panel = Fields[std::size_t(index)]->ControlInput;
        if (!panel) return;
        TfrUsuPermissao* frame = nullptr;
        if (refresh) {
            frame = panel->findChild<TfrUsuPermissao*>(QString(), Qt::FindDirectChildrenOnly);
            if (!frame) return;
        } else {
            frame = new TfrUsuPermissao(panel);
            if (!panel->layout()) {
                auto* layout = new QVBoxLayout(panel);
                layout->setContentsMargins(0, 0, 0, 0);
            }
            panel->layout()->addWidget(frame);
        }
        frame->Caso = this;
        frame->Start();
    });
}

// ---- the module's own events

void TCaseUsuario::CheckAccessCode()
{
    TCaseField* field = FieldByName(QStringLiteral("USU_PASSWORD"));
    if (!field) return;
    if (field->IsEmpty()) {
        // No code: stored as none, so that the unique index never sees two empty codes.
        SetValueNull(QStringLiteral("USU_PASSWORD"));
        return;
    }
    TOvAbstractManager* db = UsuDb(Manager);
    const QString key = GetValueStr(QStringLiteral("USU_UUID"));
    if (field->GetValueEdited()) {
        const QString typed = GetValueStr(QStringLiteral("USU_PASSWORD"));
        // Another user holding the same code, in any stored form; the row itself does not count (a
        // changed code equal to the user's own current code passes).
        if (OutrosComCodigo(typed, key) > 0) {
            LogCodigoDuplicado(GetValueStr(QStringLiteral("USU_NOME")));
            Refuse(kSenhaDuplicada);
        }
        SetValueStr(QStringLiteral("USU_PASSWORD"), AccessCodeStoredForm(db, typed));
        // A code set here is no longer the installation's initial one.
        UsuGaranteTabela(db);
        UsuAcessoApaga(db, kAcessoInicial + key);
        return;
    }
    std::unique_ptr<platform::data::TSQLQuery> query = db->CreateQuery(
        QStringLiteral("SELECT COUNT(USU_UUID) FROM USUARIO WHERE USU_PASSWORD = :DIGEST AND USU_UUID <> :CHAVE"), false,
        true);
    if (!query) throw platform::Exception(QStringLiteral("Não foi possível consultar os usuários!"));
    query->ParamByName(QStringLiteral("DIGEST")).SetAsString(GetValueStr(QStringLiteral("USU_PASSWORD")));
    query->ParamByName(QStringLiteral("CHAVE")).SetAsString(key);
    query->Open();
    const int count = query->IsEmpty() ? 0 : query->Fields()[0].AsInteger();
    query->Close();
    if (count > 0) {
        LogCodigoDuplicado(GetValueStr(QStringLiteral("USU_NOME")));
        Refuse(kSenhaDuplicada);
    }
}

bool TCaseUsuario::BlockedOrAsk(const QString& key)
{
    return BlockedModule(key, true);
}

void TCaseUsuario::OnCaseEvent(TCaseForm& sender, const QString& name, TCaseEventCode code, int phase,
                               TCaseObject* obj)
{
    using Code = TCaseEventCode;
    const bool before = phase == cepBefore;
    const QString module = QStringLiteral("{USUARIO}");

    // Other modules' look-up buttons reach the user list and edit screen too: the module key is
    // tested here, since this handler does not pass the data module's hook.
    if (before) {
        switch (code) {
        case Code::cevView:
        case Code::cevDelete:
            FModuleGranted = false;
            if (BlockedOrAsk(module)) throw platform::EAbort();
            break;
        case Code::cevInsert:
        case Code::cevEdit:
            FModuleGranted = false;
            if (BlockedOrAsk(module)) throw platform::EAbort();
            FModuleGranted = true;
            break;
        case Code::cevInput:
            // An insert or edit tested it just before opening its screen: not asked twice.
            if (FModuleGranted) FModuleGranted = false;
            else if (BlockedOrAsk(module)) throw platform::EAbort();
            break;
        case Code::cevExport:
        case Code::cevImport:
            // Digests must not leave, and unchecked keys must not come in, through a file.
            Refuse(QStringLiteral("O cadastro de usuários não pode ser exportado ou importado!"));
        default: break;
        }
    }

    auto setDenied = [this](bool denied) {
        for (const char* name : {"EMP_UUID", "FUN_UUID"}) {
            TCaseField* f = FieldByName(QString::fromLatin1(name));
            if (!f) continue;
            TCaseFieldOptions options = f->OPTIONS;
            if (denied) options.Include(TCaseFieldOption::cfoAccessDenied);
            else options.Exclude(TCaseFieldOption::cfoAccessDenied);
            f->SetOptions(options);
        }
    };
    auto interno = [this] {
        try {
            return GetValueStr(QStringLiteral("USU_IDINTERNO"));
        } catch (const platform::EAbort&) {
            throw;
        } catch (...) {
            return QString(); // no current record
        }
    };

    switch (code) {
    case Code::cevInsert:
        FInsertPermissions.clear();
        if (before) {
            setDenied(false);
            try {
                if (DataObject() && DataObject()->Active() && !DataObject()->ReadDataset()->IsEmpty())
                    FInsertPermissions = GetValueStr(QStringLiteral("USU_PERM"));
            } catch (...) {
                FInsertPermissions.clear(); // no selected user: a new one starts free
            }
        }
        break;
    case Code::cevDatasetInsert:
        if (!before) {
            SetValueStr(QStringLiteral("EMP_UUID"), LoggedCompanyKey);
            SetValueStr(QStringLiteral("USU_PERM"), FInsertPermissions);
        }
        break;
    case Code::cevEdit:
        if (before) {
            const QString id = interno();
            if (id == kMaster)
                Refuse(QStringLiteral("O usuário \"MASTER\" é criado internamente para gestão e não pode ser alterado "
                                      "ou removido!"));
            setDenied(id == kDefault);
        }
        break;
    case Code::cevDelete:
        if (before) {
            const QString id = interno();
            if (id == kMaster)
                Refuse(QStringLiteral("O usuário \"MASTER\" é criado internamente para gestão e não pode ser alterado "
                                      "ou removido!"));
            if (id == kDefault)
                Refuse(QStringLiteral("Este usuário é utilizado como \"padrão\" pelo sistema e, por isso, não pode ser "
                                      "removido!"));
        }
        break;
    case Code::cevSave:
        if (before) CheckAccessCode();
        break;
    case Code::cevControlEnter:
        if (before && name == QLatin1String("FUN_UUID")) {
            if (TCaseField* f = FieldByName(QStringLiteral("FUN_UUID")))
                f->RefreshInputLookupSql(
                    QStringLiteral("SELECT FUN_UUID, FUN_NOME FROM FUNCIONARIO WHERE FUN_ATIVO = 1 AND "
                                   "FUNCIONARIO.EMP_UUID = ") +
                    DBQuotedStr(GetValueStr(QStringLiteral("EMP_UUID"))));
        }
        break;
    case Code::cevCreateControlInput:
        if (!before && name == QLatin1String("USU_PERM")) AdjustFramePermissao(false);
        break;
    case Code::cevUpdateControlInput:
        if (!before && name == QLatin1String("USU_PERM")) {
            CreateListPermissions();
            AdjustFramePermissao(true);
        }
        break;
    default: break;
    }
    (void)sender;
    (void)obj;
}

TCaseUsuario& CaseUsuario()
{
    static TCaseUsuario& instance = []() -> TCaseUsuario& {
        static TCaseUsuario global;
        global.ModuleInstance = 1;
        return global;
    }();
    return instance;
}

void InstallUsuarioServices()
{
    TAjusteServices ajustes;
    ajustes.BlockedModule = [](const QString& key, bool ask) { return CaseUsuario().BlockedModule(key, ask); };
    SetAjusteServices(ajustes);
    SetScreenEditorPermissionCheck([] { return CaseUsuario().LoggedUserKey == QLatin1String("QZUNKREV"); });
    // The imports honour the field keys as the edit screen and the mass change do.
    SetCasePermissionCheck([](const QString& key) { return CaseUsuario().BlockedModule(key, false); });
    TPessoaServices pessoas;
    pessoas.LoggedEmployeeKey = [] { return CaseUsuario().LoggedEmployeeKey; };
    pessoas.LoginDesenvolvedor = [] { return CaseUsuario().LoginDesenvolvedor(); };
    SetPessoaServices(pessoas);
}

} // namespace ordavo
