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
    // row. A row still holding the legacy digest of the code is upgraded to the SHA-512 digest.
    // An error reads as "not found".
    bool FindUser(const QString& code);
    // The start-up login: asks until a user is found or the person cancels.
    bool Login();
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

    TCaseManager* FManager;
    QString FInsertPermissions;
    // The module key was tested by the insert or edit whose edit screen opens next.
    bool FModuleGranted = false;
};

// The global user case (created on first use, lives for the whole run).
TCaseUsuario& CaseUsuario();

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
