#!/usr/bin/env bash
# One-off: renames classes, files and members across the Provisio tree, puts the
# code into one namespace, formats it with clang-format and writes the convention
# down, as five commits on the current branch. Run at the top of a clean checkout
# of main (git checkout -B issue-19-rename main). Each step stops the script with
# a list when it meets a name its tables (mapping.py) do not cover.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(git rev-parse --show-toplevel)
cd "$top"
if [[ -n $(git status --porcelain --untracked-files=normal) ]]; then
  echo "apply.sh: $top has changes; run it on a clean checkout" >&2
  exit 1
fi

if git grep -q '^namespace provisio {' -- src; then
  echo "apply.sh: this tree is already renamed (src/ is in namespace provisio); nothing to do"
  exit 0
fi

commit() {
  local message
  message=$(cat)
  git add -A
  if git diff --cached --quiet; then
    echo "apply.sh: nothing to commit for: ${message%%$'\n'*}"
  else
    git commit -q -m "$message"
    git log --oneline -1 | cat
  fi
}

python3 "$here/rename.py" classes
commit <<'EOF'
Classes and files named for what they are, without MFC's C and I prefixes

A reader who never saw another document now finds what a class is from its
name: the foodstuff detail form is FoodstuffForm (was CPvoView), the catalog
tree CatalogTree (CLeftView), the pantry window PantryWindow (CChildFrame), the
main window MainWindow (CMainFrame), the base of both document windows
DocumentWindow (CDocFrame), the document PlanDocument (CPvoDoc) and its view
interface DocumentView (IPvoView, which shared its file name with the form),
the update hint UpdateHint (CPvoHint), the application ProvisioApp (CPvoApp),
the start-up picture SplashScreen (CSplashWnd). The report windows' views are
named after their reports: SummaryView (ReportPantryView), PantryListView
(ReportInventory), ShoppingListView, RotationView, ForecastView, ProgressView,
and the rows behind them SummaryRows, PantryListRows, ShoppingListRows,
RotationRows, ForecastRows, ProgressRows; the MDI window that holds a report
view is ReportSubWindow (ReportFrame), since ReportWindow is the document's
interface to it. Dialogs end in Dialog; every other class drops its C. Each
file is named after its class, and test suites and test files follow.

Functions that would have shared a name with a class are renamed:
ReportView::Prompts() is GetPrompts(), RotationView::RotationRows() is
EditableRotationRows() (beside the const GetRotationRows()), the form's and the
Goals page's local Money() is DollarText(), a recovery test's RecoveryFile() is
RecoveryFilePath(), the benchmark's Session() is SessionNamed().

Texts the program shows, the file format's sections and columns, and settings
keys are unchanged. The splash screen's style sheet selector and three object
names follow their classes' new names.
EOF

python3 "$here/rename.py" members
commit <<'EOF'
Members named m_camelCase, without a type letter

The model, the document and the windows named members after their type
(m_strName, m_nID, m_pDoc, m_bDirty, m_dtExpires); the reports already used
m_rows and m_keys. Every member is now m_ and what it holds: m_name, m_id,
m_doc, m_modified, m_expires. Where a class holds both a value and the widget
that shows it, the widget is named for itself: m_quantity and m_quantityBox,
m_purchaseDate and m_purchaseDateBox, m_count and m_countBox.

No class holds two members that now share a name, and no class declares a
member named like one of its bases' (which would hide it without an error);
the renaming was checked for both over every class and its bases. Parameters
and locals keep their names.
EOF

python3 "$here/rename.py" namespace
[[ -e tests/ui/SplashScreenTest.cpp ]] || cp "$here/files/SplashScreenTest.cpp" tests/ui/SplashScreenTest.cpp
commit <<'EOF'
All of the program's code in one namespace, provisio

Every file under src/ opens namespace provisio after its includes; main() of
both programs stays global, and Qt's forward declarations stay outside. Tests,
benchmarks, tools and fuzzers use the namespace. A class in a namespace is named
provisio--Class in a style sheet and provisio::Class as a translation context,
so the splash screen's selector and the Spanish translation's contexts of
QObject classes follow;
a window test pins the splash screen's border colour, which a selector naming
no class would leave at the style's default.
EOF

cp "$here/files/clang-format" .clang-format
cp "$here/files/editorconfig" .editorconfig
cp "$here/files/check-format" scripts/check-format
chmod +x scripts/check-format
python3 "$here/rename.py" ci
git ls-files -z -- '*.h' '*.cpp' | xargs -0 clang-format -i
commit <<'EOF'
One layout for the C++ code, kept by clang-format and checked with the CI set

The tree had two brace styles and two ways of laying out short statements. The
chosen .clang-format is the one closest to what most files already did (four
spaces, 120 columns, a function's body brace on its own line, case labels at
the switch's indent), so the reformatting moves as few lines as it can. Includes
are sorted within their groups. .editorconfig gives editors the same settings
and leaves the test data's bytes alone.

scripts/check-format fails on any C++ file that differs from clang-format's
output; `bash scripts/test --all` runs it, the everyday command does not.
clang-format joins scripts/packages.txt.
EOF

python3 "$here/rename.py" docs
python3 "$here/rename.py" architecture
commit <<'EOF'
CONTRIBUTING.md states the convention the tree now follows

Names, namespace, layout, includes, comments and test names as they are now,
with the commands that check and apply the layout. ARCHITECTURE.md no longer
announces the rename as under way.
EOF
