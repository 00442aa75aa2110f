#pragma once
// The users: the case of table USUARIO (screen definition "usuario.xml"), the access-code look-up
// with the in-place upgrade of legacy digests, the start-up login, the two secondary access checks
// (another user's code for a blocked function, the master user's code for maintenance), the
// self-checkout user, and the session of whoever is logged on.
//
// Access is negative: a user may do everything except the keys listed in the user's blocked-key
// text USU_PERM. A key is "{" + module ID + "}", "{" + module ID + "-ADD}" and the like, an
// action's or a field's derived key, or one of the fixed keys of the catalogue. The catalogue
// (AccessList) offers every key with its title, description and category to the permission
// editor of the user screen.
//
// The access code never enters SQL text or a log: its digest is computed here and bound as a
// parameter. Every permission test fails closed: an error answers "blocked".
//
// CaseUsuario() is the global instance; every module reads the session there. User-interface
// thread only.
#include "case/libCaseForm.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace ordavo {

class TCaseAction;
class TCaseEmpresa;
class TCaseField;

// One catalogue entry.
class TUserAccess {
public:
    QString Caption;
    QString Description;
    QString Category;
    QString Key;
    bool Checked = false;
};

class TCaseUsuario : public TCaseForm {
public:
    // The case over `manager`; none: the data module's database manager.
    explicit TCaseUsuario(TCaseManager* manager = nullptr);
    ~TCaseUsuario() override;

    void Start() override;
    // The save; a refusal of the unique index of access codes (another station saved the same
    // code meanwhile) shows the duplicate-code message and aborts silently.
    bool ExecuteSave() override;

    // A private company case, the look-up case of EMP_UUID.
    std::unique_ptr<TCaseEmpresa> CompanyCase;
    // The permission catalogue, in the order the entries were added.
    std::vector<std::unique_ptr<TUserAccess>> AccessList;

    // ---- the session
    QString LoggedUserKey;
    QString LoggedCompanyKey;
    QString LoggedEmployeeKey;
    QString LoggedUserName;
    QString LoggedPermissions;
    QString LoggedInternalId;
    // The name of the last user whose access code unlocked a blocked function.
    QString GrantedByName;

    // ---- access codes
    // True when a user with this access code exists; the case is then positioned on that user's
    // row. A row still holding a digest of an earlier version (SHA-512, SHA-1) is stored anew in
    // the salted form. An error reads as "not found".
    bool FindUser(const QString& code);
    // The start-up login: asks until a user is found or the person cancels. A user whose code is
    // still the installation's initial one sets a new code first (cancelled: false).
    bool Login();
    // The session of the unattended modes: the user named in "servicos.ini" (section "login", key
    // "usuario": the user's key or name), with that user's permissions. False when none is named or the
    // name is not one user's: the caller asks for a log-in instead.
    bool LoginServico();
    // The wait, in seconds, before this station may try another code: 0 for the first three wrong
    // codes in a row, then 1, 2, 4 ... up to 30. The count is kept per station in the database.
    int EsperaLogin();
    // Another person's access code unlocks the function named by the key (one key or a ";"-list).
    bool LoginModule(const QString& key);
    // The logged user is the master user, or the person types the master user's code.
    bool LoginDesenvolvedor();
    // Makes sure the self-checkout user exists (blocked on every catalogue key).
    void CreateCheckoutUser();

    // ---- permission keys
    // True when the key, or any key of a ";"-list, occurs in the blocked-key text (case ignored).
    static bool BlockedModulePermissions(const QString& keys, const QString& blocked);
    // The test against the logged user; when blocked and `ask`, another person may unlock it.
    // True when the function must not run.
    bool BlockedModule(const QString& key, bool ask);
    // The per-event test of the data module's hook; true aborts the operation.
    bool EventBlocked(TCaseForm& aCase, TCaseEventCode code, TCaseObject* obj, int phase);
    static QString GetIDForCaseAction(const TCaseAction& action);
    static QString GetIDForCaseField(const TCaseField& field);
    // Rebuilds the catalogue from the registered cases and the fixed entries of the segment.
    void CreateListPermissions();
    // Creates (refresh false) or refreshes the permission editor inside the USU_PERM panel.
    void AdjustFramePermissao(bool refresh);

private:
    void OnCaseEvent(TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj);
    void CheckAccessCode();
    // The user key and stored digest of the row whose digest is `digest` in any letter case.
    bool FindDigest(const QString& digest, QString& key, QString& stored);
    // The access-code question; false when cancelled.
    bool AskCode(const QString& title, QString& code);
    bool BlockedOrAsk(const QString& key);
    // The user key of the code (stored in the current form, an earlier one upgraded); false when none.
    bool LocateCode(const QString& code, QString& key);
    // A typed code was accepted or refused at this station (refusals are logged, never the code).
    void RegistraTentativa(bool aceita, const QString& onde);
    // FindUser of a code a person typed, the try counted for this station.
    bool FindTyped(const QString& code, const QString& onde);
    void FillSession();
    // The initial codes still in "acessoinicial.ini" mark their users and leave the file.
    void MarcaAcessoInicial();
    // A marked user sets a new code; true when none was needed or it was set.
    bool TrocaCodigoInicial(const QString& key, const QString& inicial);
    // Users other than `key` holding `code` in any stored form.
    int OutrosComCodigo(const QString& code, const QString& key);
    void LogCodigoDuplicado(const QString& usuario);

    TCaseManager* FManager;
    QString FInsertPermissions;
    // The module key was tested by the insert or edit whose edit screen opens next.
    bool FModuleGranted = false;
};

// The global user case (created on first use, lives for the whole run).
TCaseUsuario& CaseUsuario();

class TOvAbstractManager;

// The stored form of an access code in this database (its salt made on first use); empty for an
// empty code. Raises when it cannot be computed.
QString AccessCodeStoredForm(TOvAbstractManager* db, const QString& code);

// The access-code question the three access routines ask: title, code typed; false when
// cancelled. The default shows the login dialog; tests and the checkout screens may replace it.
using TAccessCodePrompt = std::function<bool(const QString& title, QString& code)>;
void SetAccessCodePrompt(TAccessCodePrompt prompt);

// The self-checkout user's access code: an installation setting, enciphered and readable by the
// owner only ("checkout.ini"). Empty when none was set; the user is then made without a code.
QString CheckoutAccessCode();
void SaveCheckoutAccessCode(const QString& code);

// Installs the users module into the hooks of the lower layers: the permission test of the
// settings and of the data module's event hook, the logged company, and the screen editor's
// administrator check (master user only). Called once by the start-up.
void InstallUsuarioServices();

} // namespace ordavo
