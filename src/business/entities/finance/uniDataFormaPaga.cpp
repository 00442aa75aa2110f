#include "business/entities/finance/uniDataFormaPaga.h"

#include "business/entities/finance/uniDataBoletoConta.h"
#include "business/entities/uniDataEmpresa.h"
#include "case/libCaseData.h"
#include "case/libCaseField.h"
#include "case/libCaseFile.h"
#include "case/libCaseManager.h"
#include "core/libAjustes.h"
#include "core/libDB.h"
#include "core/libDBSecret.h"
#include "core/libEnum.h"
#include "core/libcrypt.h"
#include "core/libfiles.h"
#include "core/libinifile.h"
#include "core/uniSegmentos.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "ui/libDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ordavo {

using platform::traced;

namespace {

const QString kCRLF = QStringLiteral("\r\n");
const QString kEspecial = QStringLiteral(" AND ( FORMAPAGA.FOR_ESPECIAL = 0 )");

bool Bloqueado(const QString& key)
{
    const auto& hook = AjusteServices().BlockedModule;
    return hook ? hook(key, false) : false;
}

struct TPsp {
    const char* Id;
    const char* Nome;
    const char* Campos;
};
const TPsp kPsps[] = {
    {"ppShipay", "SHIPAY", "CLIENTID;CLIENTSECRET;ACCESSKEY"},
    {"ppBancoDoBrasil", "BANCO DO BRASIL", "CHAVEPIX;CLIENTID;CLIENTSECRET;DEVAPPKEY"},
    {"ppSantander", "SANTANDER", "CHAVEPIX;CONSUMERKEY;CONSUMERSECRET"},
    {"ppItau", "ITAÚ", "CHAVEPIX;CLIENTID;CLIENTSECRET"},
    {"ppSicredi", "SICREDI", "CHAVEPIX;CLIENTID;CLIENTSECRET"},
    {"ppSicoob", "SICOOB", "CHAVEPIX;CLIENTID"},
    {"ppPagSeguro", "PAGSEGURO", "CHAVEPIX;CLIENTID;CLIENTSECRET"},
    {"ppGerenciaNet", "GERENCIANET", "CHAVEPIX;CLIENTID;CLIENTSECRET"},
    {"ppBradesco", "BRADESCO", "CHAVEPIX;CLIENTID;CLIENTSECRET"},
    {"ppPixPDV", "PIXPDV", "TOKEN;CNPJ;CLIENTSECRET"},
};

// The combos filled from their enumerations: captions shown, identifiers stored (the two payment
// means share one).
struct TCombo {
    const char* Campo;
    const char* Tipo;
    const char* Ids;
};
const TCombo kCombos[] = {
    {"FOR_TIPOPAGANFE", "dfeConversaoNFe.TdfeFormaPagamento",
     "fpDinheiro;fpCheque;fpCartaoCredito;fpCartaoDebito;fpCreditoLoja;fpValeAlimentacao;fpValeRefeicao;fpValePresente;"
     "fpValeCombustivel;fpDuplicataMercantil;fpBoletoBancario;fpDepositoBancario;fpPagamentoInstantaneo;"
     "fpTransfBancario;fpProgramaFidelidade;fpSemPagamento;fpRegimeEspecial;fpOutro;fpPagamentoInstantaneoEstatico;"
     "fpCreditoEmLojaPorDevolucao;fpFalhaHardware;fpPagamentoPosterior;fpPagInstantaneoPIXAutomatico;"
     "fpTEFBookTransfer"},
    {"FOR_TIPOPAGASAT", "dfeConversaoNFe.TdfeFormaPagamento", nullptr},
    {"FOR_PIX_PSP", "TPixPSP",
     "ppSemPix;ppShipay;ppBancoDoBrasil;ppSantander;ppItau;ppSicredi;ppSicoob;ppPagSeguro;ppGerenciaNet;ppBradesco;"
     "ppPixPDV;ppInter;ppCielo;ppBanrisul"},
    {"FOR_PIX_AMBIENTE", "DODaPIXCD.TDODaPixCDAmbiente", "ambTeste;ambProducao;ambPreProducao"},
};

} // namespace

TCaseFormaPaga::TCaseFormaPaga(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = QStringLiteral("formapaga.xml");
    CaseEmpresaLookup = std::make_unique<TCaseEmpresa>(manager);
    CaseBoletoContaLookup = std::make_unique<TCaseBoletoConta>(manager);
}

TCaseFormaPaga::~TCaseFormaPaga() = default;

const QStringList& TCaseFormaPaga::ColunasSecretas()
{
    static const QStringList colunas{QStringLiteral("FOR_PIX_CLIENTSECRET"), QStringLiteral("FOR_PIX_ACCESSKEY"),
                                     QStringLiteral("FOR_PIX_CONSUMERSECRET"), QStringLiteral("FOR_PIX_TOKEN"),
                                     QStringLiteral("FOR_PIX_ARQUIVOPFXSENHA")};
    return colunas;
}

const QStringList& TCaseFormaPaga::ColunasArquivosSecretos()
{
    static const QStringList colunas{QStringLiteral("FOR_PIX_ARQUIVOCHAVEPRIVADA"),
                                     QStringLiteral("FOR_PIX_ARQUIVOCERTIFICADO"), QStringLiteral("FOR_PIX_ARQUIVOPFX")};
    return colunas;
}

void TCaseFormaPaga::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [this](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        CaseGlobalEvent(sender, name, code, phase, obj);
        if (phase == cepBefore) {
            if (code == TCaseEventCode::cevDelete && !GetValueStr(QStringLiteral("FOR_IDINTERNO")).isEmpty()) {
                DialogError(QStringLiteral("Esta forma é utilizada como \"padrão\" pelo sistema e, por isso, não pode "
                                           "ser removida!"));
                platform::Abort();
            }
            if (code == TCaseEventCode::cevAction && name == QLatin1String("AGERAPIX")) AcaoGeraArquivosPIX();
            if (code == TCaseEventCode::cevSave) {
                SaveChecks();
                CifraArquivosPix();
            }
            return;
        }
        if (code == TCaseEventCode::cevControlExit && name == QLatin1String("FOR_TIPO") &&
            !GetValueStr(QStringLiteral("FOR_IDINTERNO")).isEmpty()) {
            TCaseField* f = FieldByName(QStringLiteral("FOR_TIPO"));
            QString anterior = f ? f->OldValue : QString();
            if (f)
                if (const qsizetype i = f->LISTITEMS.indexOf(anterior); i >= 0 && i < f->LISTVALUES.size())
                    anterior = f->LISTVALUES[i];
            if (f && anterior != GetValueStr(QStringLiteral("FOR_TIPO"))) {
                SetValueStr(QStringLiteral("FOR_TIPO"), anterior);
                DialogWarning(QStringLiteral("Esta forma de pagamento foi criada como padrão pelo sistema, sendo assim "
                                             "você não pode alterar o tipo dela!") +
                              kCRLF + QStringLiteral("A alteração será desfeita!"));
            }
        }
    };
    TCaseForm::Start();
    // the key files are loaded enciphered whatever the installed definition says
    for (const QString& coluna : ColunasArquivosSecretos())
        if (TCaseField* f = FieldByName(coluna)) {
            TCaseFieldOptions o = f->OPTIONS;
            o.Include(TCaseFieldOption::cfoCrypto);
            f->SetOptions(o);
        }
    if (TCaseField* f = FieldByName(QStringLiteral("EMP_UUID"))) f->LookupCase = CaseEmpresaLookup.get();
    if (TCaseField* f = FieldByName(QStringLiteral("BOC_UUID"))) f->LookupCase = CaseBoletoContaLookup.get();
    for (const TCombo& c : kCombos) {
        TCaseField* f = FieldByName(QString::fromLatin1(c.Campo));
        if (!f) continue;
        f->LISTVALUES = QString::fromLatin1(c.Ids ? c.Ids : kCombos[0].Ids).split(u';');
        f->LISTITEMS.clear();
        for (int i = 0; i < f->LISTVALUES.size(); ++i) {
            const QString caption = EnumCaptionTable(QString::fromLatin1(c.Tipo), i);
            f->LISTITEMS << (caption.isEmpty() ? f->LISTVALUES[i] : caption);
        }
    }
}

void TCaseFormaPaga::SaveChecks()
{
    auto refuse = [this](const QString& field, const QString& message) {
        if (TCaseField* f = FieldByName(field)) f->SetControlInputFocus();
        DialogError(message);
        platform::Abort();
    };
    auto caption = [this](const QString& field) -> QString {
        TCaseField* f = FieldByName(field);
        return QLatin1Char('"') + (f ? f->DISPLAYNAME : field) + QLatin1Char('"');
    };
    const QString tipo = GetValueStr(QStringLiteral("FOR_TIPO"));
    const bool boleto = tipo == QLatin1String("itemBoleto");
    if (GetValueStr(QStringLiteral("FOR_IDINTERNO")) == QLatin1String("IDDINHEIRO") &&
        GetValueInteger(QStringLiteral("FOR_DINHEIRO")) != 1) {
        SetValueInteger(QStringLiteral("FOR_DINHEIRO"), 1);
        DialogWarning(QStringLiteral("Esta é a forma dinheiro criada pelo sistema, por isso o campo DINHEIRO precisa "
                                     "ficar marcado!") +
                      kCRLF + QStringLiteral("O sistema corrigirá isso automaticamente ao salvar."));
        platform::Abort();
    }
    const int dia = GetValueInteger(QStringLiteral("FOR_FORCARDIA"));
    if (dia < 0 || dia > 28)
        refuse(QStringLiteral("FOR_FORCARDIA"), QStringLiteral("O valor do campo ") +
                                                    caption(QStringLiteral("FOR_FORCARDIA")) +
                                                    QStringLiteral(" deve estar entre 0 e 28!"));
    const int parcelas = GetValueInteger(QStringLiteral("FOR_PARCELAS"));
    if (parcelas > 1 && boleto && seg_contrato())
        DialogWarning(QStringLiteral("AVISO IMPORTANTE!") + kCRLF + QStringLiteral("Você configurou pagamento no boleto em ") +
                      QString::number(parcelas) + QStringLiteral("X!") + kCRLF +
                      QStringLiteral("O sistema permite o parcelamento no boleto, porém note que se o boleto for gerado "
                                     "de uma mensalidade de contrato, ao pagar apenas um dos boletos o sistema já fará "
                                     "a baixa na parcela do contrato que gerou o boleto, como se tivesse sido "
                                     "integralmente pago. Se optar por usar boleto parcelado você precisará fazer um "
                                     "controle mais rígido dos pagamentos contratuais por conta própria."));
    if (boleto && GetValueStr(QStringLiteral("BOC_UUID")).trimmed().isEmpty())
        refuse(QStringLiteral("BOC_UUID"), QStringLiteral("Ao utilizar a forma o tipo boleto é necessário selecionar uma conta!"));
    if (boleto && GetValueInteger(QStringLiteral("FOR_ENTRADAPAGA")) == 1)
        refuse(QStringLiteral("FOR_ENTRADAPAGA"),
               QStringLiteral("Desmarque o campo \"Entrada Quitada\", boleto não pode entrar já pago no sistema!"));
    auto imprimeBoleto = [this](const QString& f) {
        const QString v = GetValueStr(f);
        return v == QLatin1String("itemBoleto") || v == QLatin1String("itemBoletoPDF");
    };
    if (!boleto && (imprimeBoleto(QStringLiteral("FOR_IMPRESSAO1")) || imprimeBoleto(QStringLiteral("FOR_IMPRESSAO2"))))
        refuse(QStringLiteral("FOR_TIPO"), QStringLiteral("Para que seja possível a impressão de boletos o campo ") +
                                               caption(QStringLiteral("FOR_TIPO")) +
                                               QStringLiteral(" deve estar com a opção boleto selecionada, altere este "
                                                              "campo ou não selecione a opção boleto na impressão!"));
    const int botao = GetValueInteger(QStringLiteral("FOR_BOTAO"));
    if (botao > 0) {
        auto q = Manager->OpenQuery(QStringLiteral("SELECT FOR_NOME FROM FORMAPAGA WHERE FOR_BOTAO = ") +
                                    QString::number(botao) + QStringLiteral(" AND FOR_UUID <> ") +
                                    DBQuotedStr(GetValueStr(QStringLiteral("FOR_UUID"))));
        const QString nome = q->IsEmpty() ? QString() : q->Fields()[0].AsString().trimmed();
        if (!nome.isEmpty())
            refuse(QStringLiteral("FOR_BOTAO"),
                   QStringLiteral("A forma de pagamento ") + nome + QStringLiteral(" já está usando o botão ") +
                       QString::number(botao) + QStringLiteral("!") + kCRLF +
                       QStringLiteral("Se você quer que esta forma use este botão, altere antes a que já usando ele e "
                                      "escolha outra opção para ela!"));
    }
    if (!ValidarPix()) platform::Abort();
}

// A key file still stored as loaded (before the files were enciphered, or set by a program path
// other than the field's file button), or a key file or credential stored by an earlier version under
// the built-in key, is stored again in the database's secret form before the row is written.
void TCaseFormaPaga::CifraArquivosPix()
{
    TOvAbstractManager* db = CaseSecretDB(Manager);
    for (const QString& coluna : ColunasArquivosSecretos()) {
        platform::data::TField* f = DataObject()->WriteDataset()->FindField(coluna);
        if (!f || f->IsNull()) continue;
        const QByteArray guardado = f->AsBytes();
        if (guardado.isEmpty() || CaseFileCurrent(guardado)) continue;
        // one that does not decipher is left as it is: loading the file again replaces it
        if (const std::optional<QByteArray> bytes = CaseFileBytes(guardado, db)) f->SetAsBytes(CaseFileStored(*bytes, db));
    }
    for (const QString& coluna : ColunasSecretas()) {
        platform::data::TField* f = DataObject()->WriteDataset()->FindField(coluna);
        if (!f || f->IsNull() || f->AsString().isEmpty() || DBSecretCurrent(f->AsString())) continue;
        const QString texto = DBSecretDecrypt(db, f->AsString());
        if (!texto.isEmpty()) f->SetAsString(DBSecretEncrypt(db, texto));
    }
}

QString TCaseFormaPaga::GetUUIDDinheiro()
{
    return traced(QString(), [&] {
        Start();
        auto q = Manager->OpenQuery(QStringLiteral("SELECT FOR_UUID FROM FORMAPAGA WHERE FOR_IDINTERNO = ") +
                                    DBQuotedStr(QStringLiteral("IDDINHEIRO")));
        return q->IsEmpty() ? QString() : q->Fields()[0].AsString();
    });
}

QString TCaseFormaPaga::GetUUIDCredito()
{
    return traced(QString(), [&] {
        Start();
        auto q = Manager->OpenQuery(QStringLiteral("SELECT FOR_UUID FROM FORMAPAGA WHERE FOR_IDINTERNO = ") +
                                    DBQuotedStr(QStringLiteral("IDCREDITO")) + BloqFormasEspeciais());
        return q->IsEmpty() ? QString() : q->Fields()[0].AsString();
    });
}

QString TCaseFormaPaga::GetUUIDVale()
{
    return traced(QString(), [&] {
        Start();
        auto q = Manager->OpenQuery(QStringLiteral("SELECT FOR_UUID FROM FORMAPAGA WHERE FOR_IDINTERNO = ") +
                                    DBQuotedStr(QStringLiteral("IDVALE")) + BloqFormasEspeciais());
        return q->IsEmpty() ? QString() : q->Fields()[0].AsString();
    });
}

QString TCaseFormaPaga::SelectUUIDNormal()
{
    return traced(QString(), [&] {
        Start();
        const QString sql = QStringLiteral("SELECT FOR_UUID, FOR_NOME FROM FORMAPAGA WHERE FOR_TIPO = ") +
                            DBQuotedStr(QStringLiteral("itemNormal")) + BloqFormasEspeciais() +
                            QStringLiteral(" ORDER BY FOR_NOME");
        QVariant result;
        if (!DialogInputDBLookup(QStringLiteral("Forma de Pagamento"), QStringLiteral("Selecione a forma"), sql,
                                 QStringLiteral("FOR_UUID"), QStringLiteral("FOR_NOME"), Manager->DBManager(),
                                 GetUUIDDinheiro(), result))
            return QString();
        return result.isNull() ? QString() : result.toString();
    });
}

bool TCaseFormaPaga::IsDinheiro(const QString& chave)
{
    return traced(false, [&] {
        Start();
        auto q = Manager->OpenQuery(QStringLiteral("SELECT FOR_DINHEIRO FROM FORMAPAGA WHERE FOR_UUID = ") +
                                    DBQuotedStr(chave));
        return !q->IsEmpty() && q->Fields()[0].AsInteger() == 1;
    });
}

QString TCaseFormaPaga::BloqFormasEspeciais()
{
    return traced(QString(), [&] { return Bloqueado(QStringLiteral("{PON-FORMAESPECIAL}")) ? kEspecial : QString(); });
}

QString TCaseFormaPaga::RemoveFormasEspeciais(const QString& text)
{
    QString result = text;
    const qsizetype at = result.indexOf(kEspecial);
    if (at >= 0) result.remove(at, kEspecial.size());
    return result;
}

bool TCaseFormaPaga::ValidarPix()
{
    return traced(false, [&] {
        const QString psp = GetValueStr(QStringLiteral("FOR_PIX_PSP"));
        if (psp.isEmpty() || psp == QLatin1String("ppSemPix")) return true;
        auto caption = [this](const QString& field) -> QString {
            TCaseField* f = FieldByName(field);
            return f ? f->DISPLAYNAME : field;
        };
        auto missing = [&](const QString& field, const QString& message) {
            if (!GetValueStr(field).trimmed().isEmpty()) return false;
            if (TCaseField* f = FieldByName(field)) f->SetControlInputFocus();
            DialogError(message + QLatin1Char('"') + caption(field) + QLatin1Char('!'));
            return true;
        };
        const QString geral = QStringLiteral("Para integração com PIX é necessário o preenchimento do campo ");
        for (const char* c : {"FOR_PIX_RECEBEDORNOME", "FOR_PIX_RECEBEDORCEP"})
            if (missing(QString::fromLatin1(c), geral)) return false;
        for (const TPsp& p : kPsps) {
            if (psp != QLatin1String(p.Id)) continue;
            const QString texto = QStringLiteral("Para integração com PIX o PSP \"") + QString::fromUtf8(p.Nome) +
                                  QStringLiteral("\" requer o preenchimento do campo ");
            for (const QString& c : QString::fromLatin1(p.Campos).split(u';'))
                if (missing(QStringLiteral("FOR_PIX_") + c, texto)) return false;
        }
        return true;
    });
}

TFormaPagaPix TCaseFormaPaga::ConfiguraPix(const QString& pasta)
{
    TFormaPagaPix pix;
    traced([&] {
        const QString psp = GetValueStr(QStringLiteral("FOR_PIX_PSP"));
        // the files hold private keys: an owner-only folder, each file owner-only too
        QString dir = pasta.isEmpty() ? FileDirTemp() + QStringLiteral("pix") : pasta;
        if (!dir.endsWith(u'/')) dir += u'/';
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const QString chave = GetValueStr(QStringLiteral("FOR_UUID"));
        // the stored file deciphered; one that does not decipher is reported and not written
        auto escreve = [&](const QString& coluna, QString sufixo) -> QString {
            const QVariant v = GetValueVariant(coluna);
            if (v.isNull()) return QString();
            const std::optional<QByteArray> bytes = CaseFileBytes(v.toByteArray(), CaseSecretDB(Manager));
            if (!bytes) {
                TCaseField* campo = FieldByName(coluna);
                DialogError(CaseFileUndecipherable(campo ? campo->DISPLAYNAME : coluna));
                return QString();
            }
            const QString path = dir + chave + sufixo;
            QFile::remove(path);
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly)) return QString();
            f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            if (f.write(*bytes) != bytes->size() || !f.flush()) {
                f.close();
                QFile::remove(path);
                return QString();
            }
            return path;
        };
        QString chaveSufixo = QStringLiteral("_chaveprivada.key");
        if (psp == QLatin1String("ppItau") || psp == QLatin1String("ppSicredi"))
            chaveSufixo = QStringLiteral("_chaveprivada.pem");
        QString certSufixo = QStringLiteral("_certificado.pem");
        if (psp == QLatin1String("ppSicredi")) certSufixo = QStringLiteral("_certificado.cer");
        if (psp == QLatin1String("ppGerenciaNet")) certSufixo = QStringLiteral("_certificado.p12");
        pix.ArquivoChavePrivada = escreve(QStringLiteral("FOR_PIX_ARQUIVOCHAVEPRIVADA"), chaveSufixo);
        pix.ArquivoCertificado = escreve(QStringLiteral("FOR_PIX_ARQUIVOCERTIFICADO"), certSufixo);
        pix.ArquivoPFX = escreve(QStringLiteral("FOR_PIX_ARQUIVOPFX"), QStringLiteral("_arquivopfx.pfx"));
        pix.AccessKey = GetValueStr(QStringLiteral("FOR_PIX_ACCESSKEY"));
        pix.PFXSenha = GetValueStr(QStringLiteral("FOR_PIX_ARQUIVOPFXSENHA"));
        pix.Ambiente = GetValueStr(QStringLiteral("FOR_PIX_AMBIENTE"));
        pix.ChavePix = GetValueStr(QStringLiteral("FOR_PIX_CHAVEPIX"));
        pix.ClientID = GetValueStr(QStringLiteral("FOR_PIX_CLIENTID"));
        pix.ClientSecret = GetValueStr(QStringLiteral("FOR_PIX_CLIENTSECRET"));
        pix.ConsumerKey = GetValueStr(QStringLiteral("FOR_PIX_CONSUMERKEY"));
        pix.ConsumerSecret = GetValueStr(QStringLiteral("FOR_PIX_CONSUMERSECRET"));
        pix.Token = GetValueStr(QStringLiteral("FOR_PIX_TOKEN"));
        pix.CNPJ = GetValueStr(QStringLiteral("FOR_PIX_CNPJ"));
        pix.DevAppKey = GetValueStr(QStringLiteral("FOR_PIX_DEVAPPKEY"));
        pix.Expiracao = GetValueInteger(QStringLiteral("FOR_PIX_EXPIRACAO"));
        const QString internet = QStringLiteral("internet.ini");
        pix.ProxyHost = IniLoadString(internet, QStringLiteral("proxy"), QStringLiteral("host"), QString());
        pix.ProxyPort = IniLoadString(internet, QStringLiteral("proxy"), QStringLiteral("port"), QString());
        pix.ProxyUser = IniLoadString(internet, QStringLiteral("proxy"), QStringLiteral("user"), QString());
        pix.ProxyPass = IniLoadSecretText(internet, QStringLiteral("proxy"), QStringLiteral("pass"));
        pix.PSP = psp;
        pix.RecebedorCEP = GetValueStr(QStringLiteral("FOR_PIX_RECEBEDORCEP"));
        pix.RecebedorCidade = GetValueStr(QStringLiteral("FOR_PIX_RECEBEDORCIDADE"));
        pix.RecebedorCCC = GetValueInteger(QStringLiteral("FOR_PIX_RECEBEDORCCC"));
        pix.RecebedorNome = GetValueStr(QStringLiteral("FOR_PIX_RECEBEDORNOME"));
        pix.RecebedorUF = GetValueStr(QStringLiteral("FOR_PIX_RECEBEDORUF"));
    });
    return pix;
}

void TCaseFormaPaga::RemoveArquivosPix(const TFormaPagaPix& pix)
{
    for (const QString& f : {pix.ArquivoChavePrivada, pix.ArquivoCertificado, pix.ArquivoPFX})
        if (!f.isEmpty()) QFile::remove(f);
}

void TCaseFormaPaga::AcaoGeraArquivosPIX()
{
    traced([&] {
        if (GetKeyValue().isEmpty()) {
            DialogError(QStringLiteral("Selecione uma forma de pagamento antes!"));
            return;
        }
        const QString psp = GetValueStr(QStringLiteral("FOR_PIX_PSP"));
        if (psp == QLatin1String("ppItau") || psp == QLatin1String("ppSantander") || psp == QLatin1String("ppSicredi") ||
            psp == QLatin1String("ppSicoob")) {
            DialogError(QStringLiteral("A geração dos arquivos de chave privada e certificado do banco ainda não está "
                                       "disponível nesta versão!"));
            return;
        }
        DialogError(QStringLiteral("O PSP selecionado na aba PIX não possui função para gerar arquivos de chave privada "
                                   "ou certificado digital, então esta operação é desnecessária para ele!"));
    });
}

QString SelecionaFormaPagamento(bool normalCortesia)
{
    return traced(QString(), [&] {
        TCaseFormaPaga& formas = CaseFormaPaga();
        formas.Start();
        QString sql = QStringLiteral("SELECT FOR_UUID, FOR_NOME FROM FORMAPAGA WHERE FOR_ATIVO = 1") +
                      formas.BloqFormasEspeciais();
        if (normalCortesia)
            sql += QStringLiteral(" AND ((FOR_TIPO = ") + DBQuotedStr(QStringLiteral("itemNormal")) +
                   QStringLiteral(") OR (FOR_TIPO = ") + DBQuotedStr(QStringLiteral("itemCortesia")) + QStringLiteral("))");
        QVariant result;
        if (!DialogInputDBLookup(QStringLiteral("Forma de Pagamento"), QStringLiteral("Selecione a forma de pagamento:"),
                                 sql, QStringLiteral("FOR_UUID"), QStringLiteral("FOR_NOME"),
                                 formas.Manager->DBManager(), QVariant(), result))
            return QString();
        return result.isNull() ? QString() : result.toString();
    });
}

TCaseFormaPaga& CaseFormaPaga()
{
    static TCaseFormaPaga instance;
    return instance;
}

} // namespace ordavo
