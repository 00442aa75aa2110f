#include "business/screens/dialogs/formLogDetalhes.h"

#include "case/libCaseForm.h"
#include "platform/base/traced.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace ordavo {

void TFormLogDetalhes::Execute()
{
    platform::traced([&] { ExecuteForm(QStringLiteral("Detalhes da Operação"), 800, true, false); });
}

QString TFormLogDetalhes::Shown(const QString& field) const
{
    try {
        return Caso ? Caso->GetValueDisplay(field) : QString();
    } catch (...) {
        return QString(); // no row (an empty list) or no such column: shown empty
    }
}

QString TFormLogDetalhes::Raw(const QString& field) const
{
    try {
        return Caso ? Caso->GetValueStr(field) : QString();
    } catch (...) {
        return QString();
    }
}

void TFormLogDetalhes::AddEdit(const QString& name, const QString& caption, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(FormAddControl(name, caption, QStringLiteral("TEdit"), QString(), 0));
    if (!edit) return;
    edit->setText(text);
    edit->setCursorPosition(0);
    edit->setReadOnly(true);
}

void TFormLogDetalhes::AddMemo(const QString& name, const QString& caption, const QString& text, int height,
                               bool scrollBar)
{
    auto* memo = qobject_cast<QPlainTextEdit*>(FormAddControl(name, caption, QStringLiteral("TMemo"), QString(), 0));
    if (!memo) return;
    memo->setPlainText(text);
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    if (QWidget* row = memo->parentWidget()) row->resize(row->width(), height);
}

void TFormLogDetalhes::CreateControls()
{
    platform::traced([&] {
        if (!Caso) return;
        const QString table = Caso->TABLENAME.toUpper();
        const QString sep = QStringLiteral(" - ");
        auto pessoas = [this] {
            AddEdit(QStringLiteral("edEmpresa"), QStringLiteral("Empresa:"), Shown(QStringLiteral("EMP_FANTASIA")));
            AddEdit(QStringLiteral("edUsuario"), QStringLiteral("Usuário:"), Shown(QStringLiteral("USU_NOME")));
            AddEdit(QStringLiteral("edFuncionario"), QStringLiteral("Funcionário:"), Shown(QStringLiteral("FUN_NOME")));
        };
        if (table == QLatin1String("LOGDB")) {
            AddEdit(QStringLiteral("edData"), QStringLiteral("Data e Hora:"),
                    Shown(QStringLiteral("LOD_DATA")) + sep + Shown(QStringLiteral("LOD_HORA")));
            pessoas();
            AddEdit(QStringLiteral("edIP"), QStringLiteral("IP do Computador:"), Shown(QStringLiteral("LOD_IP")));
            AddMemo(QStringLiteral("edTabela"), QStringLiteral("Módulo ou Tabela:"), Shown(QStringLiteral("LOD_TABELA")),
                    50, false);
            AddEdit(QStringLiteral("edTipo"), QStringLiteral("Operação:"), Raw(QStringLiteral("LOD_TIPO")));
            AddMemo(QStringLiteral("memDet"), QStringLiteral("Detalhes:"), Raw(QStringLiteral("LOD_DETALHES")), 200,
                    true);
        } else if (table == QLatin1String("LOGSIS")) {
            AddEdit(QStringLiteral("edData"), QStringLiteral("Data e Hora:"),
                    Shown(QStringLiteral("LOS_DATA")) + sep + Shown(QStringLiteral("LOS_HORA")));
            pessoas();
            AddMemo(QStringLiteral("edTabela"), QStringLiteral("Módulo ou Tabela:"),
                    Shown(QStringLiteral("LOS_MODULO")), 50, false);
            AddEdit(QStringLiteral("edOpera"), QStringLiteral("Operação:"), Raw(QStringLiteral("LOS_OPERACAO")));
            AddMemo(QStringLiteral("memDet"), QStringLiteral("Detalhes:"), Raw(QStringLiteral("LOS_DETALHES")), 200,
                    true);
        } else if (table == QLatin1String("LOGSPEED")) {
            AddEdit(QStringLiteral("edData"), QStringLiteral("Data e Hora:"),
                    Shown(QStringLiteral("LOS_DATA")) + sep + Shown(QStringLiteral("LOS_HORA")));
            AddEdit(QStringLiteral("edModulo"), QStringLiteral("Módulo:"), Shown(QStringLiteral("LOS_MODULO")));
            AddEdit(QStringLiteral("edSegundos"), QStringLiteral("Tempo em Segundos:"),
                    Raw(QStringLiteral("LOS_SEGUNDOS")));
            AddMemo(QStringLiteral("memSql"), QStringLiteral("Comando SQL:"), Raw(QStringLiteral("LOS_SQL")), 200, true);
        }
    });
}

void DetalhesLog(TCaseForm& caso)
{
    platform::traced([&] {
        TFormLogDetalhes dialog;
        dialog.Caso = &caso;
        dialog.Execute();
    });
}

} // namespace ordavo
