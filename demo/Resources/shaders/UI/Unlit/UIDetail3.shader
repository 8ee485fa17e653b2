{"name": "UI/Unlit/UIDetail3"}
