import QtQuick
import Tickmark

ScreenView {
    id: view

    component Step: Row {
        property alias number: numeral.text
        property alias text: heading.text

        x: 18
        spacing: 10

        // Heads the cards below it, and is read as one heading, with its number.
        Numeral { id: numeral; silent: true }
        Label {
            id: heading
            anchors.verticalCenter: parent.verticalCenter
            font.weight: Font.DemiBold
            Accessible.role: Accessible.Heading
            Accessible.name: `Step ${numeral.text}: ${text}`
        }
    }
    component Cards: Panel {
        default property alias cards: row.data
        x: 18
        Row { id: row; spacing: 12 }
    }
    component Quiet: Button { kind: Button.Quiet }
    component UnitCard: ChoiceCard {
        required property int unit
        icon: `unit${unit}`
        accent: Theme.accent(unit)
        onClicked: view.controller.practiseUnit(unit)
    }

    objectName: "menu"
    title: "Tickmark. Step 1: Choose your tier"
    // Back from what a tier led to, the keyboard returns to that tier, though none is chosen on arrival.
    arrival: (controller.tierHighlight || controller.tierLeft) === 2 ? higher : foundation
    // Beneath the choices and the units, where nothing is written whichever shows.
    waitY: 566

    Logo { x: 18; y: 18 }

    Row {
        anchors { right: parent.right; rightMargin: 12 }
        y: 18
        spacing: Theme.space / 2

        Quiet { objectName: "reset"; text: "Start again"; icon: "reset"; onClicked: view.controller.reset() }
        Quiet { objectName: "editprofile"; text: "Profile"; icon: "person"; onClicked: view.controller.information.fetch() }
        Quiet { objectName: "suggestion"; text: "Suggestion"; icon: "speech"; onClicked: view.controller.suggestImprove.open() }
        Quiet { objectName: "logout"; text: "Log out"; icon: "logout"; onClicked: view.controller.logoutMessage.open() }
    }

    Step { y: 82; number: "1"; text: "Choose your tier" }
    Row {
        objectName: "tiers"
        x: 18
        y: 114
        spacing: 12

        ChoiceCard {
            id: foundation
            objectName: "foundation"
            wide: true
            text: "Foundation"
            detail: "Build the core skills, one step at a time."
            icon: "steps"
            highlight: "highlight1"
            choices: [foundation, higher]
            chosen: view.controller.tierHighlight === 1
            onClicked: view.controller.chooseFoundation()
        }
        ChoiceCard {
            id: higher
            objectName: "higher"
            wide: true
            text: "Higher"
            detail: "Take on the harder topics, for the top grades."
            icon: "peak"
            highlight: "highlight2"
            choices: foundation.choices
            chosen: view.controller.tierHighlight === 2
            onClicked: view.controller.chooseHigher()
        }
    }

    Step { y: 230; number: "2"; text: "Choose what to do" }
    Placeholder {
        x: 18
        y: 262
        width: 924
        height: 360
        text: "Choose Foundation or Higher to start on the three units."
        covered: view.controller.choices.opacity

        Row {
            topPadding: 5 * Theme.space

            Repeater {
                model: [stats, numberalg, geometry]

                Column {
                    required property UnitCard modelData
                    width: 200
                    spacing: 1.5 * Theme.space

                    Badge { anchors.horizontalCenter: parent.horizontalCenter; size: 72; filled: true; icon: modelData.icon; accent: modelData.accent }
                    Label { anchors.horizontalCenter: parent.horizontalCenter; text: modelData.text; font.weight: Font.Medium }
                }
            }
        }
    }
    Cards {
        objectName: "choices"
        y: 262
        sceneObject: view.controller.choices

        ChoiceCard {
            id: specific
            objectName: "specific"
            text: "Specific topics"
            detail: "Practise a unit or your own list, with notes to hand."
            icon: "book"
            highlight: "highlight3"
            choices: [specific, taketest]
            chosen: view.controller.choiceHighlight === 3
            onClicked: view.controller.chooseSpecificTopics()
        }
        ChoiceCard {
            id: taketest
            objectName: "taketest"
            text: "Take a test"
            detail: "See what you can do without the notes."
            icon: "paper"
            highlight: "highlight4"
            choices: specific.choices
            chosen: view.controller.choiceHighlight === 4
            onClicked: view.controller.chooseTakeTest()
        }
        ChoiceCard {
            objectName: "qutoday"
            text: "Question of the day"
            detail: "One question on the topic where your marks are lowest."
            icon: "target"
            onClicked: view.controller.askQuestionOfTheDay()
        }
        ChoiceCard {
            objectName: "summary"
            text: "Progress analysis"
            detail: "See your marks by unit, strand and skill."
            icon: "trend"
            onClicked: view.controller.openAnalysis()
        }
    }

    Step { y: 438; number: "3"; text: "Choose your topics"; opacity: view.controller.specificTopics.opacity; visible: opacity > 0 }
    Cards {
        objectName: "specifictopics"
        y: 470
        sceneObject: view.controller.specificTopics

        UnitCard {
            id: stats
            objectName: "stats"
            unit: 1
            text: "Data Handling"
            detail: "Unit 1: charts, averages and probability."
        }
        UnitCard {
            id: numberalg
            objectName: "numberalg"
            unit: 2
            text: "Number and Algebra"
            detail: "Unit 2: fractions, ratio, equations and graphs."
        }
        UnitCard {
            id: geometry
            objectName: "geometry"
            unit: 3
            text: "Geometry and Algebra"
            detail: "Unit 3: angles, shapes, area and volume."
        }
        ChoiceCard {
            objectName: "summary"
            text: "Revision list"
            detail: "Tick topics from any unit and work through them."
            icon: "list"
            onClicked: view.controller.makeRevisionList()
        }
    }

    Step { y: 438; number: "3"; text: "Choose your test"; opacity: view.controller.tester.opacity; visible: opacity > 0 }
    Cards {
        objectName: "tester"
        y: 470
        sceneObject: view.controller.tester

        ChoiceCard {
            objectName: "randqu"
            width: 300
            text: "Random question"
            detail: "A quick check: one question from any of the three units."
            icon: "dice"
            onClicked: view.controller.askRandomQuestion()
        }
        ChoiceCard {
            objectName: "fivequick"
            width: 300
            text: "Five-question test"
            detail: "Five questions picked at random, with your score at the end."
            icon: "five"
            onClicked: view.controller.takeFiveQuestions()
        }
        ChoiceCard {
            objectName: "designtest"
            width: 300
            text: "Design a test"
            detail: "Tick the topics that you want, and get a question on each."
            icon: "pencil"
            onClicked: view.controller.designTest()
        }
    }
}
