#include "ui/libFormTheme.h"

#include "platform/base/traced.h"

#include <QCheckBox>
#include <QComboBox>

using platform::traced;

namespace ordavo {

namespace {

template <class T>
void FillCombo(QWidget* control, T current)
{
    auto* combo = qobject_cast<QComboBox*>(control);
    if (!combo) return;
    combo->clear();
    combo->addItems(TOvEnumHelper<T>::Info().Identifiers());
    combo->setCurrentIndex(combo->findText(TOvEnumHelper<T>::EnumToString(current)));
}

} // namespace

TFormTheme* CreateFormTheme(TOvApplyThemeObject* theme, QWidget*)
{
    auto* form = new TFormTheme;
    form->ThemeObject = theme;
    return form;
}

void TFormTheme::Execute()
{
    traced([&] {
        if (!ThemeObject) return;
        SavedColor = ThemeObject->ThemeColor;
        SavedColorStyle = ThemeObject->ColorStyle;
        SavedFont = ThemeObject->ThemeFont;
        SavedBorder = ThemeObject->ThemeBorder;
        SavedBackground = ThemeObject->ThemeBackground;
        SavedBackgroundPanel = ThemeObject->ThemeBackgroundPanel;
        SavedRound = ThemeObject->ThemeRound;
        SavedDock = ThemeObject->ThemeDock;
        ExecuteForm(QStringLiteral("Selecionar Tema"), 450, false, false);
    });
}

void TFormTheme::CreateControls()
{
    traced([&] {
        auto add = [&](const char* name, const QString& caption, int position) {
            QWidget* control =
                FormAddControl(QString::fromLatin1(name), caption, QStringLiteral("TComboBox"), QString(), position);
            return qobject_cast<QComboBox*>(control);
        };
        struct Row {
            const char* name;
            QString caption;
            int position;
        };
        const Row rows[] = {
            {"cbthemecolor", QStringLiteral("Opções de cores:"), 0},
            {"cbthemecolorstyle", QStringLiteral("Estilos de cor:"), 1},
            {"cbthemefont", QStringLiteral("Opções de fonte/sombra:"), 2},
            {"cbthemebackground", QStringLiteral("Opções de fundo:"), 1},
            {"cbthemebackgroundpanel", QStringLiteral("Opções de fundo do Painel:"), 2},
            {"cbthemeborder", QStringLiteral("Opções de borda:"), 1},
            {"cbthemeround", QStringLiteral("Opções de contorno:"), 2},
        };
        for (const Row& row : rows) {
            QComboBox* combo = add(row.name, row.caption, row.position);
            if (!combo) continue;
            const QString name = QString::fromLatin1(row.name);
            if (name == QLatin1String("cbthemecolor")) FillCombo(combo, SavedColor);
            else if (name == QLatin1String("cbthemecolorstyle")) FillCombo(combo, SavedColorStyle);
            else if (name == QLatin1String("cbthemefont")) FillCombo(combo, SavedFont);
            else if (name == QLatin1String("cbthemebackground")) FillCombo(combo, SavedBackground);
            else if (name == QLatin1String("cbthemebackgroundpanel")) FillCombo(combo, SavedBackgroundPanel);
            else if (name == QLatin1String("cbthemeborder")) FillCombo(combo, SavedBorder);
            else if (name == QLatin1String("cbthemeround")) FillCombo(combo, SavedRound);
            // A choice re-themes at once, also when the same identifier is chosen again.
            QObject::connect(combo, &QComboBox::activated, combo, [this, combo](int) { ComboChange(combo); });
            QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [this, combo](int) { ComboChange(combo); });
        }
        QWidget* dock = FormAddControl(QStringLiteral("ckdock"), QStringLiteral("Ancorar nas bordas da tela"),
                                       QStringLiteral("TCheckBox"), QString(), 0);
        if (auto* check = qobject_cast<QCheckBox*>(dock)) check->setChecked(SavedDock);
    });
}

void TFormTheme::ComboChange(QWidget* sender)
{
    traced([&] {
        auto* combo = qobject_cast<QComboBox*>(sender);
        if (!combo || !ThemeObject || combo->currentIndex() < 0) return;
        const QString name = combo->objectName();
        const QString text = combo->currentText();
        TOvApplyThemeObject& t = *ThemeObject;
        if (name == QLatin1String("cbthemecolor")) t.ThemeColor = TOvEnumHelper<TOvThemeColor>::StringToEnum(text);
        else if (name == QLatin1String("cbthemecolorstyle"))
            t.ColorStyle = TOvEnumHelper<TOvThemeColorStyle>::StringToEnum(text);
        else if (name == QLatin1String("cbthemefont")) t.ThemeFont = TOvEnumHelper<TOvThemeFont>::StringToEnum(text);
        else if (name == QLatin1String("cbthemebackground"))
            t.ThemeBackground = TOvEnumHelper<TOvThemeBackground>::StringToEnum(text);
        else if (name == QLatin1String("cbthemebackgroundpanel"))
            t.ThemeBackgroundPanel = TOvEnumHelper<TOvThemeBackground>::StringToEnum(text);
        else if (name == QLatin1String("cbthemeborder"))
            t.ThemeBorder = TOvEnumHelper<TOvThemeBorder>::StringToEnum(text);
        else if (name == QLatin1String("cbthemeround")) t.ThemeRound = TOvEnumHelper<TOvThemeRound>::StringToEnum(text);
        else return;
        t.UpdateActiveForm();
    });
}

void TFormTheme::Confirmed()
{
    traced([&] {
        if (!ThemeObject) return;
        ThemeObject->ThemeDock = GetValueBool(QStringLiteral("ckdock"));
        ThemeObject->SaveThemeToFile();
    });
}

void TFormTheme::Canceled()
{
    traced([&] {
        if (!ThemeObject) return;
        ThemeObject->ThemeColor = SavedColor;
        ThemeObject->ColorStyle = SavedColorStyle;
        ThemeObject->ThemeFont = SavedFont;
        ThemeObject->ThemeBorder = SavedBorder;
        ThemeObject->ThemeBackground = SavedBackground;
        ThemeObject->ThemeBackgroundPanel = SavedBackgroundPanel;
        ThemeObject->ThemeRound = SavedRound;
        ThemeObject->ThemeDock = SavedDock;
        ThemeObject->UpdateActiveForm();
    });
}

} // namespace ordavo
