#pragma once
// The display-mode editor: the modules on the left, the fields of the selected module on the
// right as a check list (a ticked field is hidden from the screens), the compact and complete
// presets, and the display list loaded from and saved to a ".txt" file. It edits only its own copy
// of the display list; ModoExibeCase hands it back when the editor is confirmed.
// User-interface thread only.
#include "ui/libForms.h"

#include <QPointer>
#include <QString>

class QLabel;
class QListWidget;
class QListWidgetItem;

namespace ordavo {

class TBCButton;

class TfrCaseModoExibe : public TOvForm {
public:
    TfrCaseModoExibe();
    ~TfrCaseModoExibe() override;

    // The display list being edited.
    QString FModo;

    QPointer<QWidget> pnButtons, pnModulos, pnCampos;
    QPointer<TBCButton> btCancela, btSalva, btCompacto, btCompleto, btAbreArquivo, btSalvaArquivo;
    QPointer<QListWidget> lbModulos, clCampos;
    QPointer<QLabel> lbAviso;

    void UpdateModulos();
    void UpdateCampos(const QString& moduleName);
    void AddCampo(const QString& key, const QString& caption, const QString& hint);
    // An item was ticked or unticked by the person: its key added to or removed from FModo.
    void UserCheckItem(int index);

    void btCompactoClick();
    void btCompletoClick();
    void btAbreArquivoClick();
    void btSalvaArquivoClick();
    void btSalvaClick();
    void btCancelaClick();

private:
    void CreateComponents();
    bool FFilling = false;
};

// The editor over `text`; true when it was confirmed ("SALVAR F2"), `text` then holding the
// edited display list.
bool ModoExibeEdit(QString& text);
// The editor over DisplayModeText, which takes the edited list when confirmed (then true).
bool ModoExibeCase();

} // namespace ordavo
