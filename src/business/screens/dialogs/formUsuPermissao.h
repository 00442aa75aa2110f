#pragma once
// The permission editor of the user screen: a frame placed inside the control of the user's
// blocked-key column USU_PERM. It lists the categories of the users' catalogue and, for the chosen
// one (optionally filtered by a search text), its entries as tick boxes; a ticked entry blocks
// that module, function or field for the user being edited. Ticking appends the key to USU_PERM,
// unticking removes every occurrence of it, "RESETA - LIBERA ACESSO TOTAL" empties it; each change
// is written at once into the record being edited. The master and the default user cannot be
// restricted: for them only a warning is shown.
#include <QFrame>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QWidget;

namespace ordavo {

class TCaseUsuario;
class TUserAccess;

class TfrUsuPermissao : public QFrame {
public:
    explicit TfrUsuPermissao(QWidget* parent = nullptr);

    // The users' case whose catalogue is offered and whose current record is edited (not owned).
    TCaseUsuario* Caso = nullptr;

    QLineEdit* edBuscaPerm = nullptr;
    QPushButton* btFiltro = nullptr;
    QListWidget* lbCategory = nullptr;
    QListWidget* clPermission = nullptr;
    QPushButton* btReset = nullptr;
    QLabel* lbPerm = nullptr;
    QLabel* lbAviso = nullptr;
    QWidget* pnPermInterno = nullptr;
    QWidget* pnPerm1 = nullptr;
    QWidget* pnPerm2 = nullptr;
    QWidget* pnPerm3 = nullptr;
    QWidget* pnPerm4 = nullptr;

    // Clears the search, fills the categories and applies the lock of the built-in users.
    void Start();
    static bool InFilter(const QString& filter, const TUserAccess& entry);
    void UpdateCategory(const QString& filter);
    void UpdatePermissions(const QString& category, const QString& filter);
    void AddPermission(const QString& key, const QString& title, const QString& description);
    // Load mode: ticks the item when its key occurs in USU_PERM. Click mode: writes the item's
    // tick back into USU_PERM.
    void UserCheckItem(bool load, int index);

    void btFiltroClick();
    void lbCategoryClick();
    void btResetClick();

private:
    QString Permissions() const;
    void SetPermissions(const QString& value);
    bool FLoading = false;
};

} // namespace ordavo
